#pragma once
// Textures by file name, loaded once.

#include "engine/Texture2D.h"

#include <map>
#include <string>

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance(); // the process-wide cache

    Texture2D* addImage(const std::string& fileName);               // the texture of fileName (found on the search path); nullptr, reported, when absent, unreadable or too large
    Texture2D* getTextureForKey(const std::string& fileName) const; // a loaded texture, or nullptr
    void addTexture(const std::string& key, Texture2D* texture);    // registers texture under key
    void removeTexture(Texture2D* texture);                         // forgets texture
    void removeTextureForKey(const std::string& fileName);
    void removeUnusedTextures(); // forgets textures nobody else holds
    void removeAllTextures();
    std::size_t getTextureCount() const; // distinct textures held

private:
    static Texture2D* loadable(const std::string& fileName, const std::string& fullPath); // nullptr, reported, when unusable

    std::map<std::string, RefPtr<Texture2D>> textures_; // keyed by the name asked for and by full path
};

} // namespace engine
