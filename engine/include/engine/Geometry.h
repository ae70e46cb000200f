#pragma once
// Points, sizes, rectangles, colours and 2D affine transforms.
//
// Design points have their origin at the bottom-left corner, y up.

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;                    // distance from the origin
    float distance(const Vec2& other) const; // distance to other
    bool equals(const Vec2& other) const { return *this == other; }
    bool fuzzyEquals(const Vec2& other, float variance) const; // equal within variance on both axes

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;        // (0.5, 0.5)
    static const Vec2 ANCHOR_BOTTOM_LEFT;   // (0, 0)
    static const Vec2 ANCHOR_TOP_LEFT;      // (0, 1)
    static const Vec2 ANCHOR_BOTTOM_RIGHT;  // (1, 0)
    static const Vec2 ANCHOR_TOP_RIGHT;     // (1, 1)
    static const Vec2 ANCHOR_MIDDLE_TOP;    // (0.5, 1)
    static const Vec2 ANCHOR_MIDDLE_BOTTOM; // (0.5, 0)
    static const Vec2 ANCHOR_MIDDLE_LEFT;   // (0, 0.5)
    static const Vec2 ANCHOR_MIDDLE_RIGHT;  // (1, 0.5)
};
// The member operator only accepts the scalar on the right; this overload makes 2.0f * v work as
// well.
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }
using Point = Vec2;

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    // Not clamped at zero: a width of 3 minus a width of 5 gives -2.
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    // The far edge is derived, not stored: x 10 with width 20 gives a middle of 20 and a maximum
    // of 30. A negative width would put the maximum below the minimum.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    bool containsPoint(const Vec2& p) const;      // inclusive of all four edges
    bool intersectsRect(const Rect& other) const; // true when the rectangles overlap or touch
    Rect unionWithRect(const Rect& other) const;  // smallest rectangle holding both
    bool equals(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator==(const Rect& o) const { return equals(o); }
    bool operator!=(const Rect& o) const { return !equals(o); }

    static const Rect ZERO;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY, ORANGE, MAGENTA;
};

// Color4B and Color4F convert into each other, so one has to be named before it is defined.
struct Color4F;

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Alpha is a byte here, 0 to 255, unlike the float alpha that Color4F takes beside a Color3B.
    constexpr Color4B(const Color3B& c, std::uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    // Only declared, since Color4F's members are not known yet at this point. Being explicit, it
    // keeps a float colour from turning into bytes unnoticed.
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY, ORANGE, MAGENTA;
};

struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Dividing by 255.0f maps the byte range onto 0 to 1: 255 becomes 1.0 and 51 becomes 0.2. An
    // integer divisor would truncate nearly everything to 0.
    explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Only the colour channels are scaled; a_ is stored as given, so it must already be on the 0
    // to 1 scale.
    explicit Color4F(const Color3B& c, float a_ = 1.0f) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(a_) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE, BLACK, RED, GREEN, BLUE;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AffineTransform {
    // The defaults form the identity, which leaves points unchanged.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const;                             // transforms a point
    Size applyToSize(const Size& s) const;                       // transforms a vector (no translation)
    Rect applyToRect(const Rect& r) const;                       // bounding box of the transformed rectangle
    AffineTransform concat(const AffineTransform& parent) const; // this, then parent
    AffineTransform inverse() const;                             // the inverse transform (identity if singular)

    static const AffineTransform IDENTITY;
};

} // namespace engine
