#include "FloorSolver.h"

#include "ScriptStatics.h"
#include "Step.h"

#include "data/ModelPlayer.h"
#include "engine/Random.h"
#include "engine/TextForms.h"
#include "events/GameEventHandler.h"

#include <algorithm>
#include <deque>

using Kelo::GameEventStageAbstract;
using Kelo::ModelPlayer;

namespace {

// The seed every run but the hint's starts from, so a move always leads where it led before.
constexpr unsigned runSeed = 1;
// States in which the branch ids the search never took are tried, for the validator's lists.
constexpr std::size_t probeStates = 32;

bool isGimmick(OverlayKind kind)
{
    return kind == OverlayKind::buttonOrder || kind == OverlayKind::codeBreak ||
           kind == OverlayKind::interactiveButtons || kind == OverlayKind::pazzleTile;
}

} // namespace

std::string Move::text(const FloorTables& tables) const
{
    const std::string with = item > 0 ? " with item " + std::to_string(item) : "";
    switch (kind) {
    case tap: {
        for (const auto& [id, record] : tables.objects()) {
            if (record.eventId == target) {
                return "tap object " + std::to_string(id) + with;
            }
        }
        return "tap event " + std::to_string(target) + with;
    }
    case detail: return "open item " + std::to_string(target);
    case hint: return "hint";
    case close: return "close";
    case area: return "area #" + std::to_string(target + 1) + with;
    case choice: return "choose #" + std::to_string(target + 1);
    case cancel: return "cancel";
    case solution: return "enter solution " + std::to_string(target);
    }
    return "?";
}

FloorSolver::FloorSolver(GameEventStageAbstract* script, const FloorTables& tables, const FloorPlan& plan)
    : script_(script), tables_(tables), plan_(plan), stage_(tables)
{
    script_->delegate = &stage_;
    chainSteps_.insert(plan.chain().begin(), plan.chain().end());
}

void FloorSolver::solve()
{
    readSavedPlayer();
    FloorState blank;
    blank.statics = ScriptStatics::save(tables_.floor(), false);
    intern(freshStart(blank));
    for (std::size_t at = 0; at < states_.size(); ++at) {
        if (states_.size() >= stateLimit) {
            truncated_ = true;
            errors_.push_back("the search stopped at " + std::to_string(stateLimit) + " states");
            break;
        }
        const FloorState from = states_[at];
        for (const Move& move : movesFrom(from)) {
            play(from, move);
            Edge edge;
            edge.move = move;
            edge.outcome = stage_.outcome;
            for (int step : stage_.runSteps) {
                if (chainSteps_.count(step) > 0 || Step::isLandmark(step)) {
                    edge.steps.push_back(step);
                }
                edge.secret = edge.secret || plan_.secrets().count(step) > 0;
            }
            if (stage_.outcome == Outcome::up) {
                edge.to = Edge::up;
            } else if (stage_.outcome == Outcome::stays) {
                edge.to = intern(capture(from));
            } else if (stage_.outcome == Outcome::jump) {
                // The player comes back to the floor as at first; what is kept in statics across
                // the visit to another floor is not followed (the names said on floor 24 would
                // multiply its states by every set of them).
                edge.to = 0;
            } else {
                FloorState left = capture(from);
                edge.to = intern(freshStart(left));
            }
            edges_[at].push_back(std::move(edge));
        }
    }
    probeBranches();
    GameEventStageAbstract::eventSequence.clear();
    GameEventStageAbstract::branchEventSequence.clear();
}

std::vector<int> FloorSolver::selectable(const FloorState& state) const
{
    std::vector<int> items = {0};
    for (int item : state.field.items) {
        if (std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    }
    return items;
}

std::vector<Move> FloorSolver::movesFrom(const FloorState& state)
{
    std::vector<Move> moves;
    if (state.field.overlay != OverlayKind::none) {
        overlayMoves(state, moves);
        return moves;
    }
    // An event that stopped without an overlay waits for nothing the player can do.
    if (!state.idle()) {
        return moves;
    }
    const std::vector<int> items = selectable(state);
    std::set<int> tapped;
    for (const auto& [id, record] : tables_.objects()) {
        if (record.eventId <= 0 || tapped.count(record.eventId) > 0 || !stage_.canWalkTo(state.field, id)) {
            continue;
        }
        tapped.insert(record.eventId);
        for (int item : items) {
            moves.push_back({Move::tap, record.eventId, item});
        }
    }
    for (std::size_t i = 1; i < items.size(); ++i) {
        moves.push_back({Move::detail, items[i], 0});
    }
    // The hints read the saved flags (and a floor's statics), so their draws are tried once for each.
    if (hinted_.emplace(state.flags, state.statics).second) {
        for (int draw = 1; draw <= hintDraws; ++draw) {
            moves.push_back({Move::hint, draw, 0});
        }
    }
    return moves;
}

void FloorSolver::overlayMoves(const FloorState& state, std::vector<Move>& moves) const
{
    const OverlayKind kind = state.field.overlay;
    const int id = state.field.overlayId;
    if (kind == OverlayKind::accessibleImage) {
        moves.push_back({Move::close, 0, 0});
        const auto& areas = tables_.accessibleImage(id)->reactRects;
        std::set<std::pair<std::size_t, int>> found;
        for (const auto& tapped : areas) {
            const engine::Rect rect = engine::rectFromString(tapped.rect);
            const engine::Vec2 centre(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
            for (int item : selectable(state)) {
                // The first area under the finger that takes the selection answers, as on the real picture.
                for (std::size_t j = 0; j < areas.size(); ++j) {
                    const auto& area = areas[j];
                    if ((area.itemId != 0 && area.itemId != item) ||
                        !engine::rectFromString(area.rect).containsPoint(centre)) {
                        continue;
                    }
                    const int selection = area.itemId == 0 ? 0 : item;
                    if (area.eventId > 0 && clueAllows(state, kind, id, area.eventId) &&
                        found.emplace(j, selection).second) {
                        moves.push_back({Move::area, static_cast<int>(j), selection});
                    }
                    break;
                }
            }
        }
    } else if (kind == OverlayKind::confirm) {
        const Kelo::ConfirmStruct* confirm = tables_.confirm(id);
        int index = 0;
        for (const auto* option : {&confirm->affirmative, &confirm->negative}) {
            if ((option->eventId > 0 && clueAllows(state, kind, id, option->eventId)) ||
                (option->eventId == 0 && option->dismiss)) {
                moves.push_back({Move::choice, index, 0});
            }
            ++index;
        }
    } else if (kind == OverlayKind::shop) {
        const Kelo::ShopStruct* shop = tables_.shop(id);
        for (std::size_t i = 0; i < shop->options.size(); ++i) {
            const auto& option = shop->options[i];
            if ((option.eventId > 0 && clueAllows(state, kind, id, option.eventId)) ||
                (option.eventId == 0 && option.dismiss)) {
                moves.push_back({Move::choice, static_cast<int>(i), 0});
            }
        }
        moves.push_back({Move::cancel, 0, 0});
    } else {
        moves.push_back({Move::close, 0, 0});
        for (const TableChoice& choice : tables_.solutions(kind, id)) {
            const bool piecesHeld = std::all_of(choice.pieces.begin(), choice.pieces.end(), [&](int piece) {
                return std::find(state.field.pieces.begin(), state.field.pieces.end(), piece) !=
                       state.field.pieces.end();
            });
            if (choice.eventId > 0 && piecesHeld && clueAllows(state, kind, id, choice.eventId)) {
                moves.push_back({Move::solution, choice.eventId, 0});
            }
        }
    }
}

bool FloorSolver::clueAllows(const FloorState& state, OverlayKind kind, int overlayId, int eventId) const
{
    const std::vector<int>* clues = plan_.clueFor(kind, overlayId, eventId);
    // A gimmick solution nobody named a clue for is reported; it is never entered.
    if (!clues) {
        return !isGimmick(kind);
    }
    return state.knows(*clues);
}

void FloorSolver::play(const FloorState& from, const Move& move)
{
    restore(from);
    stage_.startRun(move.item);
    engine::Random::seed(runSeed);
    const OverlayKind kind = from.field.overlay;
    const int id = from.field.overlayId;
    switch (move.kind) {
    case Move::tap:
        script_->launch(move.target);
        break;
    case Move::detail:
        script_->launchItemDetail(move.target);
        break;
    case Move::hint:
        engine::Random::seed(static_cast<unsigned>(move.target));
        script_->launchHint();
        break;
    case Move::close:
        stage_.field.overlay = OverlayKind::none;
        script_->launchNextEventOrFinish();
        break;
    case Move::area: {
        const Kelo::ReactRectStruct area = tables_.accessibleImage(id)->reactRects.at(move.target);
        chooseBranch(kind, id, area.eventId);
        if (area.dismiss) {
            // The picture closes after the branch has started; with no branch left running, it moves the queue on.
            if (stage_.field.overlay == OverlayKind::accessibleImage) {
                stage_.field.overlay = OverlayKind::none;
            }
            if (GameEventStageAbstract::branchEventSequence.empty()) {
                script_->launchNextEventOrFinish();
            }
        }
        break;
    }
    case Move::choice: {
        const Kelo::ConfirmOptionStruct* confirmOption = nullptr;
        const Kelo::ShopOptionStruct* shopOption = nullptr;
        if (kind == OverlayKind::confirm) {
            const Kelo::ConfirmStruct* confirm = tables_.confirm(id);
            confirmOption = move.target == 0 ? &confirm->affirmative : &confirm->negative;
        } else {
            shopOption = &tables_.shop(id)->options.at(move.target);
        }
        const int eventId = confirmOption ? confirmOption->eventId : shopOption->eventId;
        const bool dismiss = confirmOption ? confirmOption->dismiss : shopOption->dismiss;
        if (dismiss) {
            stage_.field.overlay = OverlayKind::none;
        }
        if (eventId > 0) {
            chooseBranch(kind, id, eventId);
        } else {
            script_->launchNextEventOrFinish();
        }
        break;
    }
    case Move::cancel: {
        const int eventId = tables_.shop(id)->cancelEventId;
        stage_.field.overlay = OverlayKind::none;
        if (eventId != 0) {
            chooseBranch(kind, id, eventId);
        } else {
            script_->launchNextEventOrFinish();
        }
        break;
    }
    case Move::solution:
        stage_.field.overlay = OverlayKind::none;
        chooseBranch(kind, id, move.target);
        break;
    }
    drain();
    // Flag and gold commands write the player, and a script may clear its floor's flags before
    // leaving; any other run leaves the saved row as it was restored.
    if (stage_.playerChanged || stage_.outcome != Outcome::stays) {
        readSavedPlayer();
    }
}

void FloorSolver::chooseBranch(OverlayKind kind, int overlayId, int eventId)
{
    stage_.runSteps.push_back(Step::code(Step::branch, eventId));
    choicesTaken_.emplace(kind, overlayId, eventId);
    const int before = stage_.responderCalls;
    script_->launchBranchEvent(eventId);
    if (stage_.responderCalls > before || !GameEventStageAbstract::branchEventSequence.empty()) {
        branches_.insert(eventId);
    }
}

void FloorSolver::drain()
{
    for (int step = 0; stage_.advancePending && stage_.outcome == Outcome::stays; ++step) {
        if (step == queueStepLimit) {
            errors_.push_back("an event ran past " + std::to_string(queueStepLimit) + " queue steps");
            stage_.advancePending = false;
            return;
        }
        stage_.advancePending = false;
        script_->launchNextEventOrFinish();
    }
}

namespace {

bool shows(const Kelo::GameEventSequence& command)
{
    using Command = Kelo::GameEventSequence;
    return command.type >= Command::kindMessage && command.type <= Command::kindShop;
}

bool same(const Kelo::GameEventSequence& a, const Kelo::GameEventSequence& b)
{
    return a.type == b.type && a.id == b.id && a.intValues == b.intValues;
}

} // namespace

// A choice may queue a picture to show after the running one (the workbench's parts); tapping
// it again queues it again. A second showing of the same thing, still waiting, offers nothing
// the first does not, so it is dropped: else each further tap would make a new state.
void FloorSolver::dropRepeatedShows(std::vector<Kelo::GameEventSequence>& commands)
{
    for (std::size_t at = 2; at < commands.size();) {
        const bool repeated = shows(commands[at]) && std::any_of(commands.begin() + 1, commands.begin() + at, [&](const auto& earlier) {
                                  return same(earlier, commands[at]);
                              });
        if (repeated) {
            commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            ++at;
        }
    }
}

void FloorSolver::readSavedPlayer()
{
    saved_ = ModelPlayer::find();
    savedFlags_ = saved_.currentFlags;
    savedGold_ = saved_.gold;
}

FloorState FloorSolver::capture(const FloorState& from) const
{
    FloorState state;
    state.flags = savedFlags_;
    state.gold = savedGold_;
    state.statics = ScriptStatics::save(tables_.floor(), stage_.field.overlay != OverlayKind::none);
    state.field = stage_.field;
    // The strip's order is only how it is drawn; no script decides by it.
    std::sort(state.field.items.begin(), state.field.items.end());
    if (state.field.overlay == OverlayKind::none) {
        // What a closed overlay was opened with no longer matters.
        state.field.overlayId = 0;
        state.field.pieces.clear();
        stage_.settleHero(state.field);
    }
    state.knowledge = from.knowledge;
    state.learn(stage_.runSteps, plan_.clueSteps());
    if (stage_.outcome == Outcome::stays) {
        // Commands already played are never looked at again; dropping them keeps a floor whose
        // choices append to a running event from growing its queue into ever new states.
        const auto remaining = [](const std::vector<Kelo::GameEventSequence>& commands, std::uint32_t current) {
            return current < commands.size()
                       ? std::vector<Kelo::GameEventSequence>(commands.begin() + current, commands.end())
                       : std::vector<Kelo::GameEventSequence>();
        };
        state.mainSequence = remaining(GameEventStageAbstract::eventSequence, GameEventStageAbstract::currentSequence);
        dropRepeatedShows(state.mainSequence);
        state.branchSequence =
            remaining(GameEventStageAbstract::branchEventSequence, GameEventStageAbstract::currentBranchSequence);
    }
    return state;
}

void FloorSolver::restore(const FloorState& state)
{
    if (savedFlags_ != state.flags || savedGold_ != state.gold) {
        saved_.currentStage = tables_.floor();
        saved_.currentFlags = state.flags;
        saved_.gold = state.gold;
        ModelPlayer::save(saved_);
        savedFlags_ = state.flags;
        savedGold_ = state.gold;
    }
    ScriptStatics::restore(tables_.floor(), state.statics);
    stage_.field = state.field;
    GameEventStageAbstract::eventSequence = state.mainSequence;
    GameEventStageAbstract::branchEventSequence = state.branchSequence;
    GameEventStageAbstract::currentSequence = 0;
    GameEventStageAbstract::currentBranchSequence = 0;
}

// The floor as it loads after a retry or a return from elsewhere: the flags are cleared, the
// statics and what the player has learnt stay.
FloorState FloorSolver::freshStart(const FloorState& from)
{
    FloorState cleared;
    cleared.gold = from.gold;
    cleared.statics = from.statics;
    cleared.knowledge = from.knowledge;
    restore(cleared);
    stage_.resetField();
    Kelo::GameEventHandler::clearEventSequence();
    stage_.startRun(0);
    engine::Random::seed(runSeed);
    script_->load();
    drain();
    script_->launchOpeningEvent();
    drain();
    readSavedPlayer();
    return capture(cleared);
}

int FloorSolver::intern(FloorState state)
{
    const auto [found, added] = index_.emplace(state.key(), static_cast<int>(states_.size()));
    if (added) {
        states_.push_back(std::move(state));
        edges_.emplace_back();
    }
    return found->second;
}

// Tries each branch id the tables name but the search never took, in a spread of states, so
// the validator still learns whether the script answers it.
void FloorSolver::probeBranches()
{
    std::set<int> untried;
    for (const auto& choice : tables_.allChoices()) {
        if (branches_.count(std::get<2>(choice)) == 0) {
            untried.insert(std::get<2>(choice));
        }
    }
    const auto ids = stage_.ids;
    const auto sounds = stage_.sounds;
    const std::size_t stride = std::max<std::size_t>(1, states_.size() / probeStates);
    for (std::size_t at = 0; at < states_.size() && !untried.empty(); at += stride) {
        for (auto eventId = untried.begin(); eventId != untried.end();) {
            restore(states_[at]);
            stage_.startRun(0);
            script_->launchBranchEvent(*eventId);
            const bool answered = stage_.responderCalls > 0 || !GameEventStageAbstract::branchEventSequence.empty();
            Kelo::GameEventHandler::clearEventSequence();
            savedFlags_ = -1;
            if (answered) {
                branches_.insert(*eventId);
                eventId = untried.erase(eventId);
            } else {
                ++eventId;
            }
        }
    }
    stage_.ids = ids;
    stage_.sounds = sounds;
}
