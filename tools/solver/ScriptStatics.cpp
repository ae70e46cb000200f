#include "ScriptStatics.h"

#include "events/stages/GameEventStage11.h"
#include "events/stages/GameEventStage19.h"
#include "events/stages/GameEventStage24.h"
#include "events/stages/GameEventStage25.h"
#include "events/stages/GameEventStage7.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>

namespace {

// One static as an integer. A counter the script only compares with a bound is saved no
// higher than `cap`, so counting on past the bound makes no new state. What an overlay was
// opened for (the pedestal or holder tapped last) is set before every use, so it is saved
// only while an overlay is open.
struct Static {
    std::function<int()> get;
    std::function<void(int)> set;
    bool onlyWhileChoosing;
};

template <class T>
Static of(T& value, int cap = INT_MAX)
{
    return {[&value, cap] { return std::min(static_cast<int>(value), cap); },
            [&value](int saved) { value = static_cast<T>(saved); }, false};
}

template <class T>
Static lastOpened(T& value)
{
    Static opened = of(value);
    opened.onlyWhileChoosing = true;
    return opened;
}

const std::map<int, std::vector<Static>>& staticsByFloor()
{
    using namespace Kelo;
    // Floor 7 asks only whether more than four ads were watched.
    constexpr int adViewsThatCount = 5;
    static const std::map<int, std::vector<Static>> floors = {
        {7, {of(GameEventStage7::pedestralLeftStatue), of(GameEventStage7::pedestralCenterStatue), of(GameEventStage7::pedestralRightStatue), lastOpened(GameEventStage7::lastAccessObjectEventId), of(GameEventStage7::adCount, adViewsThatCount)}},
        {11, {of(GameEventStage11::usedDoor)}},
        {19, {of(GameEventStage19::goldMedalHolder), of(GameEventStage19::silverMedalHolder), lastOpened(GameEventStage19::lastAccessHolder)}},
        {24, {of(GameEventStage24::selectedPersons)}},
        {25, {of(GameEventStage25::drawingMark[0]), of(GameEventStage25::drawingMark[1]), of(GameEventStage25::drawingMark[2]), of(GameEventStage25::drawingMark[3]), lastOpened(GameEventStage25::lastAccessDrawing)}},
    };
    return floors;
}

} // namespace

namespace ScriptStatics {

std::vector<int> save(int floor, bool choosing)
{
    std::vector<int> values;
    const auto found = staticsByFloor().find(floor);
    if (found != staticsByFloor().end()) {
        for (const Static& value : found->second) {
            values.push_back(value.onlyWhileChoosing && !choosing ? 0 : value.get());
        }
    }
    return values;
}

void restore(int floor, const std::vector<int>& values)
{
    const auto found = staticsByFloor().find(floor);
    if (found == staticsByFloor().end()) {
        return;
    }
    for (std::size_t i = 0; i < found->second.size() && i < values.size(); ++i) {
        found->second[i].set(values[i]);
    }
}

} // namespace ScriptStatics
