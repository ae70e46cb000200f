#pragma once
// A node showing a rectangle of a texture; its content size is that rectangle in points.
//
// Failed look-ups (a missing file or frame) make `create…` return nullptr and
// report the name once as a missing asset; callers decide what to do.

#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();                                                // an empty sprite without texture
    static Sprite* create(const std::string& fileName);                     // the whole picture of fileName
    static Sprite* create(const std::string& fileName, const Rect& rect);   // a rectangle (points) of fileName
    static Sprite* createWithSpriteFrameName(const std::string& frameName); // a frame from SpriteFrameCache
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);                   // the whole texture
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect); // a rectangle (points) of texture
    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    void setSpriteFrame(SpriteFrame* frame);           // shows frame (texture, rectangle and size)
    void setSpriteFrame(const std::string& frameName); // shows a cached frame; reports it once when absent
    SpriteFrame* getSpriteFrame() const;               // the frame shown (made from the current rectangle if none)
    bool isFrameDisplayed(SpriteFrame* frame) const;   // true when frame's texture and rectangle are shown
    void setTexture(Texture2D* texture);               // shows texture, keeps the rectangle (whole texture if none)
    void setTexture(const std::string& fileName);      // same, by file
    Texture2D* getTexture() const { return texture_.get(); }
    void setTextureRect(const Rect& rect); // shows rect (points) of the texture; sets the content size
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; } // in points, y down from the texture's top-left
    Rect getTextureRectInPixels() const;
    bool isTextureRectRotated() const { return rectRotated_; }
    void setFlippedX(bool flipped); // mirrors the picture horizontally
    void setFlippedY(bool flipped); // mirrors the picture vertically
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

public:
    Sprite() = default;

private:
    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rectRotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
