#pragma once
// The messages a floor's hint draws from, seen by drawing it under many seeds.

#include "common/FloorScriptFixture.h"

#include "engine/Random.h"

#include <functional>
#include <set>

// Where a hint's drawn message stands: after the hint character, its greeting, the ad and
// the words after the ad.
constexpr std::size_t pickAt = 4;

// Every message the hint can end on, drawn often enough to see each candidate.
inline std::set<int> hintChoices(const std::function<Strings()>& hint, std::size_t at)
{
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        const Strings commands = hint();
        const std::string& pick = commands.at(at);
        seen.insert(std::stoi(pick.substr(pick.rfind(' ') + 1)));
    }
    return seen;
}
