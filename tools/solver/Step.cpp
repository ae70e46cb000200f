#include "Step.h"

#include <map>
#include <sstream>
#include <vector>

namespace Step {

namespace {

constexpr int idBits = 24;
constexpr int idMask = (1 << idBits) - 1;

// Indexed by Kind, so the order must match the enum; the empty entry fills 0, which no kind uses.
const char* const kindNames[] = {"", "message", "picture", "animation", "item", "branch", "achievement"};

std::vector<std::string>& achievementNames()
{
    static std::vector<std::string> names;
    return names;
}

} // namespace

int code(Kind kind, int id)
{
    // "picture 106" becomes 2 * 16777216 + 106 = 33554538. The mask keeps a negative or too large
    // id from spilling into the kind.
    return (static_cast<int>(kind) << idBits) | (id & idMask);
}

int achievementCode(const std::string& name)
{
    std::vector<std::string>& names = achievementNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return code(achievement, static_cast<int>(i));
        }
    }
    names.push_back(name);
    return code(achievement, static_cast<int>(names.size() - 1));
}

std::optional<int> parse(const std::string& text)
{
    std::istringstream in(text);
    std::string kind;
    std::string value;
    std::string rest;
    // Exactly two words are accepted: "item 54 x" gives none.
    if (!(in >> kind >> value) || (in >> rest)) {
        return std::nullopt;
    }
    if (kind == kindNames[achievement]) {
        return achievementCode(value);
    }
    for (int k = message; k < achievement; ++k) {
        // At most six digits, so stoi can't overflow and the id fits its 24 bits.
        if (kind == kindNames[k] && value.find_first_not_of("0123456789") == std::string::npos && value.size() < 7) {
            return code(static_cast<Kind>(k), std::stoi(value));
        }
    }
    return std::nullopt;
}

std::string text(int stepCode)
{
    const int kind = stepCode >> idBits;
    const int id = stepCode & idMask;
    if (kind == achievement) {
        // at() throws for an achievement number that was never given out.
        return std::string(kindNames[kind]) + " " + achievementNames().at(static_cast<std::size_t>(id));
    }
    return std::string(kind > 0 && kind < achievement ? kindNames[kind] : "?") + " " + std::to_string(id);
}

Kind kindOf(int stepCode)
{
    return static_cast<Kind>(stepCode >> idBits);
}

int idOf(int stepCode)
{
    return stepCode & idMask;
}

bool isLandmark(int stepCode)
{
    const int kind = stepCode >> idBits;
    return kind == picture || kind == item || kind == branch || kind == achievement;
}

} // namespace Step
