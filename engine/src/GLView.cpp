/*
 * Maps between frame pixels and design coordinates. The frame size, design size and policy
 * determine scaleX_ and scaleY_ in updateScale, which has to run after any of them changes; the
 * visible area, the viewport and both conversions are derived from those scales on demand. Frame y
 * grows downwards while design y grows upwards, so the conversions flip it.
 */
#include "engine/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::create(const std::string& name) { return createWithRect(name, Rect(0, 0, 320, 480)); }

GLView* GLView::createWithRect(const std::string& name, const Rect& frame)
{
    return createAutoreleased<GLView>(name, frame);
}

bool GLView::initWithRect(const std::string& name, const Rect& frame)
{
    name_ = name;
    frameSize_ = frame.size;
    // The design size starts equal to the frame, which gives a scale of 1 for a frame that is not
    // empty.
    designSize_ = frame.size;
    updateScale();
    return true;
}

// createAutoreleased calls init(...)
bool GLView::init(const std::string& name, const Rect& frame) { return initWithRect(name, frame); }

void GLView::setFrameSize(float width, float height)
{
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // Sizes that are not positive are ignored as a whole, policy included, since updateScale
    // divides by them.
    if (width <= 0.0f || height <= 0.0f)
        return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

void GLView::updateScale()
{
    if (designSize_.width <= 0.0f || designSize_.height <= 0.0f)
        return;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    // A 960x640 frame with a 480x480 design has scales 2 and 1.33. SHOW_ALL takes 1.33, so all of
    // the design fits; NO_BORDER takes 2, so the frame is filled and part of the design is cut
    // off. Other policies keep both scales.
    if (policy_ == ResolutionPolicy::SHOW_ALL)
        scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    else if (policy_ == ResolutionPolicy::NO_BORDER)
        scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
}

Size GLView::getVisibleSize() const
{
    if (policy_ != ResolutionPolicy::NO_BORDER || scaleX_ <= 0.0f)
        return designSize_;
    // In the NO_BORDER example above this is 480x320 of the 480x480 design, and getVisibleOrigin
    // gives (0, 80).
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
}

Vec2 GLView::getVisibleOrigin() const
{
    const Size visible = getVisibleSize();
    return Vec2((designSize_.width - visible.width) / 2.0f, (designSize_.height - visible.height) / 2.0f);
}

// Centres the scaled design in the frame. Under NO_BORDER the origin can be negative: the same
// example gives Rect(0, -160, 960, 960).
Rect GLView::getViewPortRect() const
{
    const float width = designSize_.width * scaleX_;
    const float height = designSize_.height * scaleY_;
    return Rect((frameSize_.width - width) / 2.0f, (frameSize_.height - height) / 2.0f, width, height);
}

Vec2 GLView::convertToDesign(const Vec2& framePixel) const
{
    // Guards the divisions below, for example after the frame was set to zero size.
    if (scaleX_ <= 0.0f || scaleY_ <= 0.0f)
        return Vec2::ZERO;
    const Rect viewport = getViewPortRect();
    return Vec2((framePixel.x - viewport.origin.x) / scaleX_,
                designSize_.height - (framePixel.y - viewport.origin.y) / scaleY_);
}

// The inverse of convertToDesign: in that example design point (0, 400) maps to frame pixel (0, 0)
// and back.
Vec2 GLView::convertToFrame(const Vec2& designPoint) const
{
    const Rect viewport = getViewPortRect();
    return Vec2(viewport.origin.x + designPoint.x * scaleX_,
                viewport.origin.y + (designSize_.height - designPoint.y) * scaleY_);
}

} // namespace engine
