#pragma once
// A node holding simple filled shapes (polygons, rectangles) in its own space;
// used as the stencil of a clipping node and for plain coloured shapes.

#include "engine/Node.h"

#include <vector>

namespace engine {

class DrawNode : public Node {
public:
    struct Polygon {
        std::vector<Vec2> points;
        Color4F fill;
        float borderWidth = 0.0f;
        Color4F border;
    };

    static DrawNode* create();

    void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth, const Color4F& border); // adds a filled polygon
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& fill);                           // adds a filled rectangle between two corners
    void clear();                                                                                                   // removes every shape
    const std::vector<Polygon>& getPolygons() const { return polygons_; }
    Rect getShapesBoundingBox() const; // box around every shape, in node space (ZERO if none)

public:
    DrawNode() = default;

private:
    std::vector<Polygon> polygons_;
};

} // namespace engine
