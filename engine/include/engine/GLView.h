#pragma once
// The surface the game is shown on: its frame size in device pixels, the design
// resolution that layout is written in, and how one maps onto the other.
//
// EXACT_FIT stretches the design area over the whole frame; SHOW_ALL scales it
// uniformly to fit and centres it (borders where the aspects differ); NO_BORDER
// scales uniformly to cover the frame (part of the design area is cut off).

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>

namespace engine {

enum class ResolutionPolicy { EXACT_FIT,
                              SHOW_ALL,
                              NO_BORDER };

class GLView : public Ref {
public:
    static GLView* create(const std::string& name); // a 320 × 480 frame until setFrameSize
    static GLView* createWithRect(const std::string& name, const Rect& frame);
    bool initWithRect(const std::string& name, const Rect& frame);
    bool init(const std::string& name, const Rect& frame); // same as initWithRect

    const std::string& getViewName() const { return name_; }
    void setFrameSize(float width, float height); // device pixels; keeps the design resolution and policy
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const;                // design points seen on the frame
    Vec2 getVisibleOrigin() const;              // design point at the visible bottom-left
    float getScaleX() const { return scaleX_; } // frame pixels per design point
    float getScaleY() const { return scaleY_; }
    Rect getViewPortRect() const;                       // where the design area lies on the frame, pixels, y down
    Vec2 convertToDesign(const Vec2& framePixel) const; // frame pixel (top-left, y down) -> design point (bottom-left, y up)
    Vec2 convertToFrame(const Vec2& designPoint) const; // design point -> frame pixel
    void end() {}                                       // the platform closes the surface (nothing to do headless)

public:
    GLView() = default;

private:
    void updateScale();

    std::string name_;
    Size frameSize_{320.0f, 480.0f};
    Size designSize_{320.0f, 480.0f};
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
};

} // namespace engine
