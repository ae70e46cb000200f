#pragma once
// Where the content pack is and whether it can start the game.

#include <string>

struct AssetFolder {
    // The pack that belongs to this executable: an installed tree's ../share/vortalis/assets,
    // else the build tree's pack; the installed place when neither exists (for the message).
    static std::string besideExecutable();
    // Makes folder (or a zip archive of the pack) the asset search path; false with a one-line
    // problem when it is missing, unreadable or lacks the files the game cannot start without
    // (the save scheme, the font).
    static bool use(const std::string& folder, std::string& problem);
    // The window icon: the installed theme's 64 x 64 picture, else the one the build drew.
    static std::string iconBesideExecutable();
};
