#pragma once
// Small look-ups over a played event's commands, shared by the tests of floors 26 to 30.

#include <algorithm>
#include <string>
#include <vector>

inline bool contains(const std::vector<std::string>& commands, const std::string& command)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

inline long countOf(const std::vector<std::string>& commands, const std::string& prefix)
{
    return std::count_if(commands.begin(), commands.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}
