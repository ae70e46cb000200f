#pragma once
// A picture file known by its full path and pixel size.
//
// Headless runs need only sizes, so only the file's header is read; the
// drawing backend loads pixels lazily into the backend slot.

#include "engine/BackendData.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Texture2D : public Ref {
public:
    static constexpr int maxPixelSide = 4096;                                                  // the widest and tallest texture every renderer takes
    static Texture2D* createWithFile(const std::string& fullPath);                             // nullptr when the file is missing or unreadable
    static Texture2D* createWithSize(const std::string& name, int pixelsWide, int pixelsHigh); // a picture known only by size
    bool initWithFile(const std::string& fullPath);
    bool initWithSize(const std::string& name, int pixelsWide, int pixelsHigh);

    const std::string& getPath() const { return path_; } // full path (or the name given to createWithSize)
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSizeInPixels() const;
    Size getContentSize() const; // pixels / the director's content scale factor

    BackendSlot& backend() { return backend_; } // drawing backend's uploaded pixels

    static bool readImageSize(const std::vector<unsigned char>& bytes, int& width, int& height); // PNG header (other formats via SDL_image)

public:
    Texture2D() = default;

private:
    std::string path_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    BackendSlot backend_;
};

} // namespace engine
