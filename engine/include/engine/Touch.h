#pragma once
// One finger on the screen. Locations are design points (origin bottom-left);
// "InView" locations are frame pixels (origin top-left, y down).

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& viewLocation); // a touch starting at a frame-pixel location

    int getID() const { return id_; }
    Vec2 getLocation() const;                                // where it is now, design points
    Vec2 getPreviousLocation() const;                        // where it was at the previous event
    Vec2 getStartLocation() const;                           // where it began
    Vec2 getDelta() const;                                   // location - previous location
    const Vec2& getLocationInView() const { return point_; } // frame pixels
    const Vec2& getPreviousLocationInView() const { return previousPoint_; }
    const Vec2& getStartLocationInView() const { return startPoint_; }
    void setTouchInfo(int id, const Vec2& viewLocation); // moves the touch; the first call also sets the start

public:
    Touch() = default;

private:
    int id_ = 0;
    bool started_ = false;
    Vec2 startPoint_;
    Vec2 point_;
    Vec2 previousPoint_;
};

} // namespace engine
