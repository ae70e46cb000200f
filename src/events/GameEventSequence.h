#pragma once
// One queued command of a scripted event: its kind and the arguments that kind reads.
// A plain value: a running command works on its own copy, so it keeps its arguments even
// when the sequence it came from is cleared. Its text is a pointer to text that lives for the
// whole run (literals and build settings), not a copy.

#include "engine/Geometry.h"

#include <vector>

namespace Kelo {

struct GameEventSequence {
    // Command kinds, stored and compared as plain integers.
    enum Kind : int {
        kindUrl = 1,
        kindAdFullScreen = 2,
        kindAdIntersticial = 3,
        kindTitle = 4,
        kindStage = 5,
        kindSaveMessage = 6,
        kindSaveConfirm = 7,
        kindHintEnabled = 8,
        kindMessage = 9,
        kindSimpleImage = 10,
        kindSimpleAnimationImage = 11,
        kindAccessibleImage = 12,
        kindGimicButtonOrder = 13,
        kindGimicCodeBreak = 14,
        kindGimicInteractiveButtons = 15,
        kindGimicPazzleTile = 16,
        kindConfirm = 17,
        kindShop = 18,
        kindAddObject = 19,
        kindRemoveObject = 20,
        kindAnimateObject = 21,
        kindChangeObjectFrame = 22,
        kindChangeObjectZOrder = 23,
        kindChangeObjectPassibility = 24,
        kindChangeObjectAddress = 25,
        kindAddItem = 26,
        kindRemoveItem = 27,
        kindWait = 28,
        kindSE = 29,
        kindJump = 30,
        kindShake = 31,
        kindMoveTo = 32,
        kindMoveBy = 33,
        kindWalk = 34,
        kindTurn = 35,
        kindAddGoldBy = 36,
        kindAddGoldTo = 37,
        kindFlag = 38,
        kindDeflag = 39,
        kindBGMStop = 40,
        kindBGMPlay = 41,
        kindSpecificEffect = 42,
        kindRetry = 43,
        kindNextStage = 44,
        kindBoss = 45,
        kindWhackAMole = 46,
        kindGameOver = 47,
        kindCredit = 48,
        kindShowBBA = 49,
        kindHideBBA = 50,
    };

    int type = 0;               // command kind, 1 to 50
    int id = 0;                 // table id, object id, item id or floor number
    int intValue = 0;           // frame, z order, repeat count, direction, effect target, gold, flag
    std::vector<int> intValues; // animation frames, or the pieces of a sliding-piece board
    bool boolValue = false;     // hint button on/off, object passable or not
    float floatValue = 0.0f;    // seconds, jump height, seconds per animation frame
    const char* text = nullptr; // URL or sound file; not owned, so callers pass text that lives for the run
    engine::Vec2 point;         // grid address (column, row) or grid offset
};

} // namespace Kelo
