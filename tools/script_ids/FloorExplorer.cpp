#include "FloorExplorer.h"

#include "data/ModelPlayer.h"
#include "events/GameEventHandler.h"
#include "events/stages/GameEventStageCatalog.h"

#include <sstream>
#include <vector>

using Kelo::ModelPlayer;

namespace {

// Enough queue steps for the longest event of any floor; a script that never ends its
// event would otherwise hang the build.
constexpr int queueStepLimit = 1000;

template <class Values>
void writeList(std::ostringstream& out, const Values& values, bool quoted)
{
    out << '[';
    bool first = true;
    for (const auto& value : values) {
        out << (first ? "" : ", ");
        if (quoted) {
            out << '"' << value << '"';
        } else {
            out << value;
        }
        first = false;
    }
    out << ']';
}

} // namespace

FloorExplorer::FloorExplorer(int floor) : floor_(floor), script_(Kelo::GameEventStageCatalog::create(floor))
{
    if (script_) {
        script_->delegate = &recorder_;
    }
}

void FloorExplorer::explore()
{
    // An item found in a later state may open taps in earlier ones: start over until no new item turns up.
    std::size_t itemsKnown = 0;
    do {
        itemsKnown = recorder_.ids["items"].size();
        seen_.clear();
        exploreFromFreshFloor();
    } while (recorder_.ids["items"].size() != itemsKnown);
}

void FloorExplorer::exploreFromFreshFloor()
{
    pending_ = {0};
    while (!pending_.empty()) {
        const uint32_t flags = *pending_.begin();
        pending_.erase(pending_.begin());
        seen_.insert(flags);
        run(flags, 0, [&] { script_->load(); });
        // Items held so far, and none: a tap may depend on the item selected.
        std::vector<int> selectable = {0};
        for (int item : recorder_.ids["items"]) {
            selectable.push_back(item);
        }
        for (int eventId = 1; eventId <= highestEventId; ++eventId) {
            run(flags, 0, [&] { script_->launch(eventId); });
            // Only a tap that asks for the selected item is tried with each item.
            if (recorder_.itemAsked) {
                for (std::size_t i = 1; i < selectable.size(); ++i) {
                    run(flags, selectable[i], [&] { script_->launch(eventId); });
                }
            }
        }
        for (int item : selectable) {
            run(flags, 0, [&] { script_->launchItemDetail(item); });
        }
        for (int branchId = 1; branchId <= highestEventId; ++branchId) {
            run(flags, 0, [&] {
                script_->launchBranchEvent(branchId);
                if (recorder_.calls > 0) {
                    branches_.insert(branchId);
                }
            });
        }
        for (int draw = 0; draw < hintDraws; ++draw) {
            run(flags, 0, [&] { script_->launchHint(); });
        }
    }
}

void FloorExplorer::run(uint32_t flags, int item, const std::function<void()>& handler)
{
    setFlags(flags);
    Kelo::GameEventHandler::clearEventSequence();
    recorder_.startRun(item);
    handler();
    // Every overlay, wait and move is answered at once, as if the player tapped straight through.
    for (int step = 0; step < queueStepLimit && !recorder_.ended; ++step) {
        script_->launchNextEventOrFinish();
    }
    Kelo::GameEventHandler::clearEventSequence();
    // Only a run that played commands can have stored a flag.
    if (recorder_.calls > 1) {
        const auto after = static_cast<uint32_t>(ModelPlayer::find().currentFlags);
        flags_ = after;
        if (seen_.count(after) == 0) {
            pending_.insert(after);
        }
    }
}

void FloorExplorer::setFlags(uint32_t flags)
{
    if (flags_ == flags) {
        return;
    }
    Kelo::PlayerStruct player = ModelPlayer::find();
    player.currentFlags = static_cast<int>(flags);
    player.currentStage = floor_;
    ModelPlayer::save(player);
    flags_ = flags;
}

std::string FloorExplorer::json() const
{
    std::ostringstream out;
    out << "{\n  \"floor\": " << floor_;
    for (const auto& [kind, values] : recorder_.ids) {
        out << ",\n  \"" << kind << "\": ";
        writeList(out, values, false);
    }
    out << ",\n  \"sounds\": ";
    writeList(out, recorder_.sounds, true);
    out << ",\n  \"branches\": ";
    writeList(out, branches_, false);
    out << "\n}\n";
    return out.str();
}
