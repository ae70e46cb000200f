#pragma once
// A two-choice question in a box at the right edge under the header, from the floor's
// table or the fixed save question. A choice closes the question, starts a branch
// event, or both; "は　い" of the save question then leads to the title. While it is
// asked, the lines of the message that asked it stay on screen in the message window.

#include "data/ConfirmStruct.h"
#include "modules/GameEventModuleMenuAbstract.h"

#include <string>
#include <vector>

namespace Kelo {

class GameEventModuleDelegate;

class GameEventModuleConfirm : public GameEventModuleMenuAbstract {
public:
    static constexpr int tagBg = 1;
    static constexpr int tagMenu = 2;
    static constexpr int tagAffirmative = 10;
    static constexpr int tagNegative = 11;
    static constexpr int tagAsking = 3; // the asking message's window and lines
    static engine::Vec2 bgPosition;     // where the box hangs from its top-right corner; set by the stage

    static GameEventModuleConfirm* create();

    GameEventModuleDelegate* delegate = nullptr; // the current floor script; not owned
    int confirmId = 0;                           // as asked
    ConfirmStruct confirm;                       // the open question: id -1 for the save question, 0 once closed
    ConfirmStruct saveConfirm;                   // "は　い" leads to the title, "いいえ" back to the floor
    std::vector<std::string> askingLines;        // set by the stage before it opens the question; shown only

    bool init() override;
    void show(int floor, int confirmId);   // the floor's question; a missing one lets the queue go on
    void showSave();                       // the fixed save question
    void affirmative(engine::Ref* sender); // the first choice
    void negative(engine::Ref* sender);    // the second choice
    void dismiss();                        // closes the question and moves the queue on
    void shown(float dt);                  // the open delay has passed: the choices take taps

private:
    void open();
    void showAskingLines();
    void choose(const ConfirmOptionStruct& option);
};

} // namespace Kelo
