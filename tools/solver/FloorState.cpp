/*
 * Turns a floor state into a byte string, so that comparing two states means comparing two
 * strings, and keeps the list of clues seen. key passes the fields through one KeyWriter in a
 * fixed order. learn keeps the clues sorted, which knows needs for its binary search and key needs
 * so that the order of discovery makes no new state.
 */
#include "FloorState.h"

#include <algorithm>
#include <cstring>

namespace {

class KeyWriter {
public:
    void add(int value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void add(float value)
    {
        int bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    void add(const std::vector<int>& values)
    {
        // The length goes first so that neighbouring lists cannot run together: {1} then {} writes
        // 1, 1, 0, while {} then {1} writes 0, 1, 1.
        add(static_cast<int>(values.size()));
        for (int value : values) {
            add(value);
        }
    }
    void add(const char* text)
    {
        // A null text is written like an empty one, so the two give the same key.
        const std::string value = text == nullptr ? std::string() : std::string(text);
        add(static_cast<int>(value.size()));
        bytes_ += value;
    }
    void add(const std::vector<Kelo::GameEventSequence>& commands)
    {
        add(static_cast<int>(commands.size()));
        for (const Kelo::GameEventSequence& command : commands) {
            add(command.type);
            add(command.id);
            add(command.intValue);
            add(command.floatValue);
            add(command.boolValue ? 1 : 0);
            add(command.point.x);
            add(command.point.y);
            add(command.text);
            add(command.intValues);
        }
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

} // namespace

bool FloorState::knows(const std::vector<int>& clues) const
{
    // An empty list of clues counts as known.
    return std::all_of(clues.begin(), clues.end(),
                       [&](int clue) { return std::binary_search(knowledge.begin(), knowledge.end(), clue); });
}

void FloorState::learn(const std::vector<int>& steps, const std::set<int>& clueSteps)
{
    // With knowledge {2, 7} and clueSteps {5, 7}, the steps 5, 7, 9 leave {2, 5, 7}: 7 is already
    // there and 9 is no clue.
    for (int step : steps) {
        if (clueSteps.count(step) > 0 && !std::binary_search(knowledge.begin(), knowledge.end(), step)) {
            knowledge.insert(std::upper_bound(knowledge.begin(), knowledge.end(), step), step);
        }
    }
}

std::string FloorState::key() const
{
    KeyWriter out;
    out.add(flags);
    out.add(gold);
    out.add(statics);
    out.add(field.items);
    for (const auto& [id, object] : field.objects) {
        out.add(id);
        // Two bits in one number: 1 for placed, 2 for passable, 3 for both.
        out.add((object.placed ? 1 : 0) | (object.passable ? 2 : 0));
        out.add(object.frame);
        out.add(object.column);
        out.add(object.row);
    }
    out.add(static_cast<int>(field.overlay));
    out.add(field.overlayId);
    out.add(field.pieces);
    out.add(knowledge);
    out.add(mainSequence);
    out.add(branchSequence);
    return out.take();
}
