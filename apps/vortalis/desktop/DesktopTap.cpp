#include "DesktopTap.h"

#include "engine/Director.h"

#include <vector>

void DesktopTap::at(const engine::Vec2& point)
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 frame = director->convertToUI(point);
    const std::vector<engine::TouchPoint> touch = {{touchId, frame.x, frame.y}};
    director->queueTouches(engine::TouchPhase::BEGAN, touch);
    director->queueTouches(engine::TouchPhase::ENDED, touch);
}
