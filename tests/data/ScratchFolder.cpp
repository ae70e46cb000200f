/*
 * Makes a uniquely named folder, points the shared FileUtils at it and deletes it with the object.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "engine/FileUtils.h"

ScratchFolder::ScratchFolder()
{
    // mkdtemp writes the unique name over the six X's, so it needs a modifiable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vortalis-data-XXXXXX").string();
    path_ = std::string(mkdtemp(pattern.data())) + "/";
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(path_);
    files.setSearchPaths({VORTALIS_SOURCE_DIR "/content/data", VORTALIS_TEST_DATA_DIR});
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // A test may have made the folder read-only, which would keep its entries from being deleted.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}
