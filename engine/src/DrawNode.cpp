/*
 * Collects filled, optionally bordered polygons in polygons_ until clear() and reports the box
 * around their points. Rectangles are stored through drawPolygon as four-corner polygons.
 */
#include "engine/DrawNode.h"

#include <algorithm>

namespace engine {

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth, const Color4F& border)
{
    // A null array or fewer than three points adds nothing.
    if (!points || count < 3)
        return;
    // The points are copied, so the caller's array may go away after the call.
    polygons_.push_back(Polygon{std::vector<Vec2>(points, points + count), fill, borderWidth, border});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& fill)
{
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPolygon(corners, 4, fill, 0.0f, fill);
}

void DrawNode::clear() { polygons_.clear(); }

Rect DrawNode::getShapesBoundingBox() const
{
    // The box starts from the first point, not from (0, 0): points (5, 5) and (8, 9) give Rect(5,
    // 5, 3, 4). Border width is not counted.
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Polygon& polygon : polygons_)
        for (const Vec2& p : polygon.points) {
            minX = any ? std::min(minX, p.x) : p.x;
            minY = any ? std::min(minY, p.y) : p.y;
            maxX = any ? std::max(maxX, p.x) : p.x;
            maxY = any ? std::max(maxY, p.y) : p.y;
            any = true;
        }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect::ZERO;
}

} // namespace engine
