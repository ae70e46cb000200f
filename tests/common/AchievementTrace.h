#pragma once
// Floor-script tests read the achievements a script submits from the OS bridge's trace.

#include "engine/Trace.h"

#include <string>
#include <vector>

// From now on, appends the name of every achievement the OS bridge submits to `names`
// (until another trace sink replaces this one).
inline void recordAchievements(std::vector<std::string>& names)
{
    engine::Trace::setSink([&names](const std::string& kind, const engine::ValueMap& fields) {
        if (kind == "os" && fields.at("call").asString() == "gameCenterAchievementSubmit")
            names.push_back(fields.at("args").asValueVector().at(0).asString());
    });
}
