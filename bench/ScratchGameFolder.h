#pragma once
// A fresh folder for a benchmark's save database, with the built content pack and the save
// scheme's source on the search paths, as the game finds them.

#include "engine/FileUtils.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

// The folder's path; empty when none could be made.
inline std::string makeScratchGameFolder()
{
    char pattern[] = "/tmp/vortalis-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return "";
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(pattern);
    const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path();
    files.setSearchPaths({VORTALIS_ASSET_DIR, (source / "content" / "data").string()});
    return pattern;
}
