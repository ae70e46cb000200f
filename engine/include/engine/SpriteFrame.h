#pragma once
// A named rectangle on a texture.

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& fileName, const Rect& rectInPixels); // frame on the texture of fileName; nullptr when missing
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated = false);
    bool initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRectInPixels() const { return rectInPixels_; } // on the texture, y down from the top-left
    Rect getRect() const;                                         // the same in points
    Size getOriginalSize() const;                                 // frame size in points (width and height as displayed)
    bool isRotated() const { return rotated_; }                   // stored turned 90 degrees clockwise in the sheet
    SpriteFrame* clone() const;                                   // an independent copy, autoreleased

public:
    SpriteFrame() = default;

private:
    RefPtr<Texture2D> texture_;
    Rect rectInPixels_;
    bool rotated_ = false;
};

} // namespace engine
