#pragma once
// Sprite frames by name, fed from sheet files.
//
// Sheet format: a property list (XML or binary) whose root dictionary holds
//   "frames"   -> dictionary: frame name -> dictionary
//                   "frame"   -> string "{{x,y},{w,h}}", the rectangle in texture pixels,
//                                origin at the texture's top-left corner
//                   "rotated" -> boolean, optional, default false (stored turned 90° clockwise;
//                                w and h are then the displayed size)
//   "metadata" -> dictionary
//                   "textureFileName" -> string, the texture, e.g. "object_images.png",
//                                        looked up on the search path
// When "metadata"/"textureFileName" is absent the texture is the sheet's name with
// ".plist" replaced by ".png". Malformed entries are skipped.

#include "engine/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance(); // the process-wide cache

    bool addSpriteFramesWithFile(const std::string& plist);                                     // registers a sheet's frames; false when the sheet or texture is missing or empty
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName); // same, with its texture named
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name); // registers one frame
    SpriteFrame* getSpriteFrameByName(const std::string& name) const; // nullptr when absent
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist); // forgets the frames that sheet registered
    void removeSpriteFrames();                                 // forgets every frame and sheet
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::set<std::string>> framesBySheet_;
};

} // namespace engine
