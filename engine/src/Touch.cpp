/*
 * Keeps a touch's start, previous and current points as view coordinates and converts them through
 * the Director on request. The first setTouchInfo call makes all three equal, so the movement
 * starts at zero.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& viewLocation)
{
    auto* touch = new Touch();
    touch->setTouchInfo(id, viewLocation);
    return autoreleased(touch);
}

void Touch::setTouchInfo(int id, const Vec2& viewLocation)
{
    id_ = id;
    // Has to come before point_ is overwritten, since it saves the old position.
    previousPoint_ = started_ ? point_ : viewLocation;
    point_ = viewLocation;
    if (!started_) {
        startPoint_ = viewLocation;
        started_ = true;
    }
}

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(point_); }

Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(previousPoint_); }

Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(startPoint_); }

// Subtracts converted points, so the movement is in the same coordinates as getLocation().
Vec2 Touch::getDelta() const { return getLocation() - getPreviousLocation(); }

} // namespace engine
