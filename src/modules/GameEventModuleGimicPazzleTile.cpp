/*
 * Lets pieces be dragged between areas of the picture, swapping places with a piece already there.
 * areaContents holds piece ids by area index, 0 for empty; during a drag only the sprite moves,
 * and the contents change when a drop lands on an area. A nonzero draggedPieceId marks a running
 * drag, which follows a single touch id from began to ended or cancelled. A landed drop is
 * compared with the accepted patterns and may lead to solved; any other end sends the piece back
 * to the area the contents name.
 */
#include "modules/GameEventModuleGimicPazzleTile.h"

#include "data/ModelGimicPazzleTile.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <algorithm>

namespace Kelo {

GameEventModuleGimicPazzleTile* GameEventModuleGimicPazzleTile::create()
{
    return engine::createAutoreleased<GameEventModuleGimicPazzleTile>();
}

void GameEventModuleGimicPazzleTile::show(int floor, int id, std::vector<int> pieceIds)
{
    gimic = ModelGimicPazzleTile::find(floor, id);
    if (!begin(id, gimic.gimicId))
        return;
    areaContents.clear();
    // 0 means no drag; a value left from an earlier opening would make onTouchesBegan refuse every
    // touch.
    draggedPieceId = 0;
    showPicture(gimic.SE);
    for (const PieceStruct& piece : gimic.pieces) {
        // A piece not in pieceIds gets no sprite but still takes an entry, so later indexes do not
        // shift: pieces 1, 2, 3 with ids 1 and 3 give 1, 0, 3.
        if (std::find(pieceIds.begin(), pieceIds.end(), piece.pieceId) == pieceIds.end()) {
            areaContents.push_back(0);
            continue;
        }
        areaContents.push_back(piece.pieceId);
        engine::Sprite* sprite = addSprite(frameName("gimic_%d_%d.png", piece.pieceId), "{0,0}", tagPieceStartFrom + piece.pieceId);
        // Replaces the top-left anchor set by addSprite, so that an area's origin is where the
        // centre of the piece rests.
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Area ids count from 1. An id of 0 wraps to a huge index here, but the next test rejects
        // it before it is used.
        const std::size_t area = static_cast<std::size_t>(piece.defaultAreaId - 1);
        if (piece.defaultAreaId >= 1 && area < gimic.areas.size())
            sprite->setPosition(areaPosition(area));
    }
    // Areas without a piece of their own start empty.
    if (areaContents.size() < gimic.areas.size())
        areaContents.resize(gimic.areas.size(), 0);
    open("GimicPazzleTile");
}

engine::Sprite* GameEventModuleGimicPazzleTile::pieceSprite(int pieceId) const
{
    return buttonSprite(tagPieceStartFrom + pieceId);
}

// With contents 2, 0, 5, piece 5 gives index 2. A piece id of 0 would find the first empty area,
// so callers pass real ids only.
int GameEventModuleGimicPazzleTile::getPatternIndexOfPieceId(unsigned int pieceId) const
{
    const auto found = std::find(areaContents.begin(), areaContents.end(), static_cast<int>(pieceId));
    return found == areaContents.end() ? -1 : static_cast<int>(found - areaContents.begin());
}

engine::Vec2 GameEventModuleGimicPazzleTile::getRelativePositionByPieceId(unsigned int pieceId) const
{
    const int index = getPatternIndexOfPieceId(pieceId);
    // There can be more pieces than areas, so even a found index may lie past the last area.
    if (index < 0 || static_cast<std::size_t>(index) >= gimic.areas.size())
        return engine::Vec2(-1, -1);
    return gimic.areas[static_cast<std::size_t>(index)].origin;
}

engine::Vec2 GameEventModuleGimicPazzleTile::getAbsolutePosition(engine::Vec2 point) const
{
    return pictureTopLeft() + engine::Vec2(point.x, -point.y);
}

engine::Vec2 GameEventModuleGimicPazzleTile::areaPosition(std::size_t area) const
{
    return getAbsolutePosition(gimic.areas[area].origin);
}

void GameEventModuleGimicPazzleTile::setToCurrentPiecePositionByPieceId(unsigned int pieceId)
{
    const int index = getPatternIndexOfPieceId(pieceId);
    engine::Sprite* sprite = pieceSprite(static_cast<int>(pieceId));
    if (sprite && index >= 0 && static_cast<std::size_t>(index) < gimic.areas.size())
        sprite->setPosition(areaPosition(static_cast<std::size_t>(index)));
}

// An event may carry only other fingers; the result is then null and the drag handlers ignore it.
const engine::Touch* GameEventModuleGimicPazzleTile::draggingTouch(const std::vector<engine::Touch*>& touches) const
{
    for (const engine::Touch* touch : touches)
        if (touch->getID() == draggingTouchId_)
            return touch;
    return nullptr;
}

void GameEventModuleGimicPazzleTile::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    if (!isTouchEnabled() || !isOpen || draggedPieceId != 0 || touches.empty())
        return;
    const engine::Touch* touch = touches.front();
    // Where pieces overlap, the first in table order is taken, whatever their z-order.
    for (const PieceStruct& piece : gimic.pieces) {
        engine::Sprite* sprite = pieceSprite(piece.pieceId);
        if (!sprite || !sprite->getBoundingBox().containsPoint(touch->getLocation()))
            continue;
        // Raised by a fixed step so that it is drawn over its neighbours; a drop on an area takes
        // the same step off again.
        sprite->setLocalZOrder(sprite->getLocalZOrder() + dragRaise);
        draggedPieceId = piece.pieceId;
        draggingTouchId_ = touch->getID();
        return;
    }
}

void GameEventModuleGimicPazzleTile::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    engine::Sprite* piece = draggedPieceId != 0 ? pieceSprite(draggedPieceId) : nullptr;
    const engine::Touch* touch = draggingTouch(touches);
    if (!piece || !touch)
        return;
    // The piece rides just above the finger so that the finger does not hide it.
    const engine::Vec2 at = touch->getLocation();
    // The anchor is the centre, so half a height up puts the lower edge at the finger: y 300 and
    // height 80 give 340.
    piece->setPosition(at.x, at.y + piece->getContentSize().height * 0.5f);
}

void GameEventModuleGimicPazzleTile::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    if (draggedPieceId == 0 || !draggingTouch(touches))
        return;
    // If the sprite is gone the drag still has to end, or no later touch could start one.
    if (engine::Sprite* piece = pieceSprite(draggedPieceId))
        drop(piece);
    else
        draggedPieceId = 0;
}

void GameEventModuleGimicPazzleTile::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    // A cancelled touch never counts as a drop, even over an area: the contents stay as they were.
    if (draggedPieceId != 0 && draggingTouch(touches))
        endDrag();
}

void GameEventModuleGimicPazzleTile::drop(engine::Sprite* piece)
{
    const engine::Size size = piece->getContentSize();
    for (std::size_t k = 0; k < gimic.areas.size(); ++k) {
        const engine::Vec2 resting = areaPosition(k);
        // The target starts at the lower left corner of a piece resting here and has the area's
        // size. A resting point (200, 300) with piece and area both 80 by 60 covers x 160 to 240
        // and y 270 to 330. The centre of the piece has to be inside, not the finger.
        const engine::Rect target(resting.x - size.width * 0.5f, resting.y - size.height * 0.5f,
                                  gimic.areas[k].size.width, gimic.areas[k].size.height);
        if (!target.containsPoint(piece->getPosition()))
            continue;
        piece->setPosition(resting);
        piece->setLocalZOrder(piece->getLocalZOrder() - dragRaise);
        // Both sides of the swap are read before either is written. With contents 1, 2, 0 and
        // piece 1 dropped on index 1, from is 0 and other is 2, so piece 2 moves to index 0 and
        // the contents become 2, 1, 0.
        const int from = getPatternIndexOfPieceId(static_cast<unsigned int>(draggedPieceId));
        const int other = areaContents[k];
        if (other > 0 && other != draggedPieceId && from >= 0)
            if (engine::Sprite* otherSprite = pieceSprite(other))
                otherSprite->setPosition(areaPosition(static_cast<std::size_t>(from)));
        // An empty target passes its 0 back to the area left behind. On the piece's own area from
        // equals k, and both writes store the same id.
        if (from >= 0)
            areaContents[static_cast<std::size_t>(from)] = other;
        areaContents[k] = draggedPieceId;
        draggedPieceId = 0;
        if (checkPattern())
            solved(succeededEventId);
        return;
    }
    // No area holds the centre of the piece, so it goes back without a pattern check.
    endDrag();
}

void GameEventModuleGimicPazzleTile::endDrag()
{
    // Back on its area; it stays raised over the other pieces.
    setToCurrentPiecePositionByPieceId(static_cast<unsigned int>(draggedPieceId));
    draggedPieceId = 0;
}

bool GameEventModuleGimicPazzleTile::checkPattern()
{
    // A 0 in a pattern demands an empty area at that index; entries past the end of the pattern
    // are not looked at.
    for (const PiecePatternStruct& pattern : gimic.patterns)
        if (shows(pattern.pattern, areaContents)) {
            succeededEventId = pattern.eventId;
            return true;
        }
    return false;
}

} // namespace Kelo
