/*
 * Locates the content pack relative to the running program and tests whether a given pack can
 * start the game. besideExecutable and iconBesideExecutable propose paths without changing
 * anything; use takes a path, makes it the search path of FileUtils and looks for the needed files
 * through it, so a folder and a zip archive pass the same test. Failure is a false result with the
 * reason in problem.
 */
#include "AssetFolder.h"

#include "engine/FileUtils.h"
#include "engine/ZipArchive.h"

#include <SDL.h>

#include <filesystem>

namespace {

std::string executableFolder()
{
    char* base = SDL_GetBasePath();
    // SDL_GetBasePath may return null, and then paths start from the current folder. The string is
    // copied before SDL_free releases it.
    const std::string folder = base ? base : "./";
    SDL_free(base);
    return folder;
}

} // namespace

std::string AssetFolder::besideExecutable()
{
    const std::filesystem::path here = executableFolder();
    const std::filesystem::path installed = here / "../share/vortalis/assets";
    const std::filesystem::path built = here / VORTALIS_BUILD_TREE_ASSETS;
    std::error_code failed;
    // The installed pack wins when both exist; a folder without scheme.plist is passed over.
    for (const auto& candidate : {installed, built})
        if (std::filesystem::exists(candidate / "scheme.plist", failed))
            return candidate.lexically_normal().string();
    return installed.lexically_normal().string();
}

std::string AssetFolder::iconBesideExecutable()
{
    const std::filesystem::path here = executableFolder();
    const std::filesystem::path installed = here / "../share/icons/hicolor/64x64/apps/vortalis.png";
    std::error_code failed;
    return std::filesystem::exists(installed, failed) ? installed.string()
                                                      : (here / "icons/64x64/apps/vortalis.png").string();
}

bool AssetFolder::use(const std::string& folder, std::string& problem)
{
    std::error_code failed;
    if (folder.empty() || !std::filesystem::exists(folder, failed)) {
        problem = "no asset folder " + folder;
        return false;
    }
    // A pack may also be one zip archive; one that cannot be read says why.
    if (std::filesystem::is_regular_file(folder, failed) && !engine::ZipArchive::open(folder, "", problem))
        return false;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({folder});
    for (const char* needed : {"scheme.plist", "fonts/MisakiGothic.ttf"}) {
        if (!files.isFileExist(needed)) {
            problem = "the asset folder " + folder + " is incomplete: it has no " + needed;
            return false;
        }
    }
    return true;
}
