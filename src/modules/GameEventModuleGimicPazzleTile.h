#pragma once
// Pieces dragged onto the areas of a board. Only the pieces the command names are on
// the board; the others' areas start empty. A piece rides just above the finger, drops
// on the first area whose drop rectangle holds its centre (swapping with a piece lying
// there) and goes back where it was when it misses every area.

#include "data/GimicPazzleTileStruct.h"
#include "modules/GameEventModuleGimic.h"

namespace Kelo {

class GameEventModuleGimicPazzleTile : public GameEventModuleGimic {
public:
    static constexpr int tagPiecesLayer = tagButtonsLayer;
    static constexpr int tagPieceStartFrom = 100; // + pieceId
    static constexpr int dragRaise = 10;          // z added to the piece being dragged

    static GameEventModuleGimicPazzleTile* create();

    GimicPazzleTileStruct gimic;   // the open gimmick; -1 closed, 0 solved
    std::vector<int> areaContents; // the piece on each area, 0 for none, in area order
    int draggedPieceId = 0;        // 0 when no piece is dragged

    void show(int floor, int gimicId, std::vector<int> pieceIds);
    int getPatternIndexOfPieceId(unsigned int pieceId) const;              // its area's index, -1 when it lies nowhere
    engine::Vec2 getRelativePositionByPieceId(unsigned int pieceId) const; // its area's origin, (-1, -1) for none
    engine::Vec2 getAbsolutePosition(engine::Vec2 point) const;            // a picture point (y down) on screen
    void setToCurrentPiecePositionByPieceId(unsigned int pieceId);         // the sprite back on its area
    bool checkPattern();                                                   // sets succeededEventId on a match

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

protected:
    void setRecordId(int id) override { gimic.gimicId = id; }

private:
    engine::Sprite* pieceSprite(int pieceId) const;
    engine::Vec2 areaPosition(std::size_t area) const; // where a piece's centre rests on that area
    const engine::Touch* draggingTouch(const std::vector<engine::Touch*>& touches) const;
    void drop(engine::Sprite* piece);
    void endDrag();

    int draggingTouchId_ = 0; // the finger that drags the piece
};

} // namespace Kelo
