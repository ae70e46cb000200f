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
    exploreFromFreshFloor();
    // An item found in a later state may answer taps in earlier ones: try the taps that ask
    // for the selected item once more in every state, with every item now known.
    for (uint32_t flags : seen_) {
        for (int eventId : itemEvents_) {
            for (int item : recorder_.ids["items"]) {
                run(flags, item, [&] { script_->launch(eventId); });
            }
        }
    }
}

std::vector<int> FloorExplorer::idsToTry(const std::set<int>& live) const
{
    if (seen_.size() <= fullRangeStates) {
        std::vector<int> all;
        for (int id = 1; id <= highestEventId; ++id) {
            all.push_back(id);
        }
        return all;
    }
    return {live.begin(), live.end()};
}

void FloorExplorer::exploreFromFreshFloor()
{
    pending_ = {0};
    queued_ = {0};
    while (!pending_.empty() && seen_.size() < stateLimit) {
        const uint32_t flags = pending_.front();
        pending_.pop_front();
        seen_.insert(flags);
        run(flags, 0, [&] { script_->load(); });
        // Items held so far, and none: a tap may depend on the item selected.
        std::vector<int> selectable = {0};
        for (int item : recorder_.ids["items"]) {
            selectable.push_back(item);
        }
        for (int eventId : idsToTry(liveEvents_)) {
            run(flags, 0, [&] { script_->launch(eventId); });
            if (recorder_.calls > 1) {
                liveEvents_.insert(eventId);
            }
            // Only a tap that asks for the selected item is tried with each item.
            if (recorder_.itemAsked) {
                liveEvents_.insert(eventId);
                itemEvents_.insert(eventId);
                for (std::size_t i = 1; i < selectable.size(); ++i) {
                    run(flags, selectable[i], [&] { script_->launch(eventId); });
                }
            }
        }
        for (int item : selectable) {
            run(flags, 0, [&] { script_->launchItemDetail(item); });
        }
        for (int branchId : idsToTry(branches_)) {
            run(flags, 0, [&] {
                script_->launchBranchEvent(branchId);
                if (recorder_.calls > 0) {
                    branches_.insert(branchId);
                }
            });
        }
        // The hint may draw its message at random: draw until a few draws say nothing new.
        for (int draw = 0, quiet = 0; draw < hintDraws && quiet < quietHintDraws; ++draw) {
            const std::size_t known = recorder_.ids["messages"].size();
            run(flags, 0, [&] { script_->launchHint(); });
            quiet = recorder_.ids["messages"].size() == known ? quiet + 1 : 0;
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
        if (queued_.insert(after).second) {
            pending_.push_back(after);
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
