#include "FloorReport.h"

#include "Step.h"

#include <algorithm>
#include <deque>
#include <sstream>

namespace {

constexpr std::size_t examplesShown = 3; // soft-locks described in full, per kind

// The separator goes in only once some text is there, so "a" and "b" with ", " give "a, b", and an
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : separator) + part;
    }
    return out;
}

// Writes a JSON array: 3 and 7 give [3, 7], an empty container gives []. `quoted` puts each value
// in double quotes, as strings need.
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

FloorReport::FloorReport(const FloorSolver& solver, const FloorTables& tables, const FloorPlan& plan)
    : solver_(solver), tables_(tables), plan_(plan)
{
    const auto& edges = solver.edges();
    for (const auto& out : edges) {
        moveCount_ += out.size();
    }
    // The search tree over every move, nearest first: the paths the report prints.
    parentState_.assign(edges.size(), -1);
    parentEdge_.assign(edges.size(), nullptr);
    std::vector<bool> seen(edges.size(), false);
    std::deque<int> pending = {0};
    seen[0] = !edges.empty();
    while (!pending.empty() && !edges.empty()) {
        const int at = pending.front();
        pending.pop_front();
        for (const Edge& edge : edges[static_cast<std::size_t>(at)]) {
            if (edge.to >= 0 && !seen[static_cast<std::size_t>(edge.to)]) {
                seen[static_cast<std::size_t>(edge.to)] = true;
                parentState_[static_cast<std::size_t>(edge.to)] = at;
                parentEdge_[static_cast<std::size_t>(edge.to)] = &edge;
                pending.push_back(edge.to);
            }
        }
    }
    std::set<std::string> rewards;
    for (const auto& out : edges) {
        for (const Edge& edge : out) {
            for (int step : edge.steps) {
                if (Step::kindOf(step) == Step::item) {
                    itemsGiven_.insert(Step::idOf(step));
                }
                if (edge.to == Edge::up && plan.secrets().count(step) > 0) {
                    rewards.insert(Step::text(step));
                }
            }
        }
    }
    secretRewards_.assign(rewards.begin(), rewards.end());
    const auto any = [](const Edge&) { return true; };
    hasWayUp_ = wayUp(any, false, shortest_);
    Path secretWay;
    if (wayUp(any, true, secretWay)) {
        secrets_.push_back(describe(secretWay));
        if (!hasWayUp_ || secretWay.size() < shortest_.size()) {
            shortest_ = secretWay;
        }
    }
    for (int step : plan.chain()) {
        Path avoiding;
        const auto avoids = [step](const Edge& edge) {
            return std::find(edge.steps.begin(), edge.steps.end(), step) == edge.steps.end();
        };
        if (hasWayUp_ && wayUp(avoids, false, avoiding)) {
            const std::string way = Step::text(step) + " is avoided by: " + describe(avoiding);
            if (plan.trials().count(step) > 0) {
                trialWays_.push_back(way);
            } else {
                shortcuts_.push_back(way);
                avoidedSteps_.push_back(step);
            }
        }
    }
    // States past the search's limit were never expanded: they would all look stuck.
    if (!solver.truncated()) {
        findSoftLocks();
    }
    findUnreached();
    uncluedSolutions_ = plan.solutionsWithoutClue(tables);
}

// Breadth-first search from state 0. States leave the queue in order of distance, so the first
// matching climb met is also one with the fewest moves. `secret` is compared with the climbing
// move alone; secret moves earlier on the way do not matter. `path` is written only on success, so
// a failed call leaves it as it was.
template <class Allow>
bool FloorReport::wayUp(Allow allow, bool secret, Path& path) const
{
    const auto& edges = solver_.edges();
    if (edges.empty()) {
        return false;
    }
    std::vector<const Edge*> via(edges.size(), nullptr);
    std::vector<int> from(edges.size(), -1);
    std::vector<bool> seen(edges.size(), false);
    std::deque<int> pending = {0};
    seen[0] = true;
    while (!pending.empty()) {
        const int at = pending.front();
        pending.pop_front();
        for (const Edge& edge : edges[static_cast<std::size_t>(at)]) {
            if (!allow(edge)) {
                continue;
            }
            if (edge.to == Edge::up && edge.secret == secret) {
                path.clear();
                path.push_back(&edge);
                // Walks back from the climbing state to state 0, which has no parent and ends the
                // loop. For 0 to 2 to 5 and then up, the path is gathered as up, the move into 5,
                // the move into 2, and then reversed into playing order.
                for (int back = at; back != 0; back = from[static_cast<std::size_t>(back)]) {
                    path.push_back(via[static_cast<std::size_t>(back)]);
                }
                std::reverse(path.begin(), path.end());
                return true;
            }
            // Edge::up is no state index, so climbs of the other sort must not get past this test.
            if (edge.to >= 0 && !seen[static_cast<std::size_t>(edge.to)]) {
                seen[static_cast<std::size_t>(edge.to)] = true;
                from[static_cast<std::size_t>(edge.to)] = at;
                via[static_cast<std::size_t>(edge.to)] = &edge;
                pending.push_back(edge.to);
            }
        }
    }
    return false;
}

// Follows the tree built by the constructor, so no new search is needed. State 0, or a state the
// tree never reached, gives an empty path.
FloorReport::Path FloorReport::pathTo(int state) const
{
    Path path;
    for (int at = state; at > 0 && parentEdge_[static_cast<std::size_t>(at)]; at = parentState_[static_cast<std::size_t>(at)]) {
        path.push_back(parentEdge_[static_cast<std::size_t>(at)]);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Gives the number of moves, the moves in order, and in brackets the steps they perform. A step
// that several moves repeat is named once, where it first occurs.
std::string FloorReport::describe(const Path& path) const
{
    std::vector<std::string> moves;
    for (const Edge* edge : path) {
        moves.push_back(edge->move.text(tables_));
    }
    std::vector<std::string> steps;
    for (const Edge* edge : path) {
        for (int step : edge->steps) {
            const std::string text = Step::text(step);
            if (std::find(steps.begin(), steps.end(), text) == steps.end()) {
                steps.push_back(text);
            }
        }
    }
    return std::to_string(path.size()) + " moves: " + joined(moves, ", ") + " [" + joined(steps, ", ") + "]";
}

std::string FloorReport::describeState(int state) const
{
    const FloorState& s = solver_.states()[static_cast<std::size_t>(state)];
    std::ostringstream out;
    // The switch back to decimal matters: without it the item ids and statics after the flags
    // would print in hex too.
    out << "flags 0x" << std::hex << s.flags << std::dec << ", items [";
    for (std::size_t i = 0; i < s.field.items.size(); ++i) {
        out << (i ? " " : "") << s.field.items[i];
    }
    out << "]";
    if (s.field.overlay != OverlayKind::none) {
        out << ", " << overlayKindName(s.field.overlay) << " " << s.field.overlayId << " open";
    }
    if (!s.statics.empty()) {
        out << ", statics [";
        for (std::size_t i = 0; i < s.statics.size(); ++i) {
            out << (i ? " " : "") << s.statics[i];
        }
        out << "]";
    }
    return out.str();
}

// A state from which no run of moves climbs is a soft-lock; one that climbs only through a
// retry or a jump to another floor (back to a fresh start) is listed apart.
void FloorReport::findSoftLocks()
{
    const auto& edges = solver_.edges();
    std::vector<std::vector<std::pair<int, bool>>> into(edges.size()); // (from, the move stays on the floor)
    std::vector<bool> upByStaying(edges.size(), false);
    std::vector<bool> upAtAll(edges.size(), false);
    std::deque<int> staying;
    std::deque<int> atAll;
    for (std::size_t at = 0; at < edges.size(); ++at) {
        for (const Edge& edge : edges[at]) {
            if (edge.to == Edge::up) {
                if (!upByStaying[at]) {
                    upByStaying[at] = upAtAll[at] = true;
                    staying.push_back(static_cast<int>(at));
                    atAll.push_back(static_cast<int>(at));
                }
            } else {
                into[static_cast<std::size_t>(edge.to)].emplace_back(static_cast<int>(at), edge.outcome == Outcome::stays);
            }
        }
    }
    const auto spread = [&](std::deque<int>& pending, std::vector<bool>& good, bool stayingOnly) {
        while (!pending.empty()) {
            const int at = pending.front();
            pending.pop_front();
            for (const auto& [from, stays] : into[static_cast<std::size_t>(at)]) {
                if ((stays || !stayingOnly) && !good[static_cast<std::size_t>(from)]) {
                    good[static_cast<std::size_t>(from)] = true;
                    pending.push_back(from);
                }
            }
        }
    };
    spread(staying, upByStaying, true);
    spread(atAll, upAtAll, false);
    for (std::size_t at = 0; at < edges.size(); ++at) {
        if (!upAtAll[at]) {
            softLocks_.push_back(static_cast<int>(at));
        } else if (!upByStaying[at]) {
            retryOnly_.push_back(static_cast<int>(at));
        }
    }
}

void FloorReport::findUnreached()
{
    // The solver puts these ids back as they were after probing branches, so a message or picture
    // that only a probe showed still counts as unreached.
    const auto& ids = solver_.stage().ids;
    const auto named = [&](const char* key, int id) {
        const auto found = ids.find(key);
        return found != ids.end() && found->second.count(id) > 0;
    };
    for (int message : tables_.messages()) {
        if (!named("messages", message)) {
            unreachedMessages_.push_back(std::to_string(message));
        }
    }
    for (const auto& [kind, id, eventId] : tables_.allChoices()) {
        // Holds the choices made by played moves; probed branches are not entered here.
        if (solver_.choicesTaken().count({kind, id, eventId}) > 0) {
            continue;
        }
        const std::string what = std::string(overlayKindName(kind)) + " " + std::to_string(id) + " event " +
                                 std::to_string(eventId);
        // Unreached answers are only listed, while an unreached gimmick solution also makes
        // flagged() true.
        const bool answer = kind == OverlayKind::accessibleImage || kind == OverlayKind::confirm ||
                            kind == OverlayKind::shop;
        (answer ? unreachedAnswers_ : unreachedSolutions_).push_back(what);
    }
    // A picture has one choice for each of its answers, so the set keeps it from being listed
    // several times.
    std::set<int> pictures;
    for (const auto& [kind, id, eventId] : tables_.allChoices()) {
        if (kind == OverlayKind::accessibleImage) {
            pictures.insert(id);
        }
    }
    for (int picture : pictures) {
        if (!named("accessibleImages", picture)) {
            unreachedPictures_.push_back(std::to_string(picture));
        }
    }
}

// Retry-only states and unreached messages, pictures and answers are reported but do not flag the
// floor. A search cut off at the state limit does, because the solver records that as an error.
bool FloorReport::flagged() const
{
    return shortest_.empty() || !shortcuts_.empty() || !softLocks_.empty() || !unreachedSolutions_.empty() ||
           !uncluedSolutions_.empty() || !solver_.errors().empty() || !plan_.problems().empty() ||
           !solver_.stage().itemsGivenTwice.empty();
}

std::string FloorReport::details() const
{
    std::ostringstream out;
    const std::string floor = "floor " + std::to_string(tables_.floor()) + ": ";
    for (const std::string& problem : plan_.problems()) {
        out << floor << "plan: " << problem << "\n";
    }
    for (const std::string& error : solver_.errors()) {
        out << floor << "error: " << error << "\n";
    }
    for (int item : solver_.stage().itemsGivenTwice) {
        out << floor << "error: item " << item << " is given again while the item strip holds it\n";
    }
    if (shortest_.empty()) {
        out << floor << "no way up\n";
    } else {
        out << floor << "shortest way up, " << describe(shortest_) << "\n";
    }
    for (const std::string& way : secrets_) {
        out << floor << "secret way up (allowed), " << way << "\n";
    }
    for (const std::string& way : trialWays_) {
        out << floor << "way up by trial (allowed), " << way << "\n";
    }
    for (const std::string& shortcut : shortcuts_) {
        out << floor << "shortcut: " << shortcut << "\n";
    }
    const auto examples = [&](const std::vector<int>& states, const char* what) {
        for (std::size_t i = 0; i < std::min(states.size(), examplesShown); ++i) {
            out << floor << what << " (" << describeState(states[i]) << ") after " << describe(pathTo(states[i]))
                << "\n";
        }
        if (states.size() > examplesShown) {
            out << floor << what << ": " << states.size() - examplesShown << " more states\n";
        }
    };
    examples(softLocks_, "soft-lock");
    examples(retryOnly_, "only a retry or a jump leads on");
    for (const std::string& solution : uncluedSolutions_) {
        out << floor << "no clue named for " << solution << "\n";
    }
    for (const std::string& solution : unreachedSolutions_) {
        out << floor << "unreachable solution: " << solution << "\n";
    }
    if (!unreachedAnswers_.empty()) {
        out << floor << "unreachable answers: " << joined(unreachedAnswers_, ", ") << "\n";
    }
    if (!unreachedPictures_.empty()) {
        out << floor << "unreachable pictures: " << joined(unreachedPictures_, ", ") << "\n";
    }
    if (!unreachedMessages_.empty()) {
        out << floor << "unreachable messages: " << joined(unreachedMessages_, ", ") << "\n";
    }
    return out.str();
}

std::string FloorReport::tableHeader()
{
    return "floor  states   moves  way up  shortcuts  soft-locks  retry-only  unreachable  verdict";
}

std::string FloorReport::tableRow() const
{
    char row[160];
    // The widths match the columns of tableHeader(), so the two must change together. The
    // temporary string behind c_str() lives until the call ends. The unreachable column adds up
    // all four unreached lists, so it can be above zero on a floor marked ok.
    std::snprintf(row, sizeof row, "%5d %7zu %7zu  %6s  %9zu  %10zu  %10zu  %11zu  %s", tables_.floor(),
                  solver_.states().size(), moveCount_, shortest_.empty() ? "none" : std::to_string(shortest_.size()).c_str(),
                  shortcuts_.size(), softLocks_.size(), retryOnly_.size(),
                  unreachedSolutions_.size() + unreachedMessages_.size() + unreachedPictures_.size() +
                      unreachedAnswers_.size(),
                  flagged() ? "FLAGGED" : "ok");
    return row;
}

std::string FloorReport::reachSummary() const
{
    const auto line = [](const char* what, const auto& values) {
        std::ostringstream out;
        out << "  " << what;
        for (const auto& value : values) {
            out << ' ' << value;
        }
        return out.str() + "\n";
    };
    const auto messages = solver_.stage().ids.find("messages");
    return "floor " + std::to_string(tables_.floor()) + "\n" + "  states " + std::to_string(solver_.states().size()) +
           "\n" + line("messages reached", messages == solver_.stage().ids.end() ? std::set<int>() : messages->second) +
           line("secret ways", secretRewards_) + line("items given", itemsGiven_);
}

std::string FloorReport::idsJson() const
{
    std::ostringstream out;
    out << "{\n  \"floor\": " << tables_.floor();
    for (const auto& [kind, values] : solver_.stage().ids) {
        out << ",\n  \"" << kind << "\": ";
        writeList(out, values, false);
    }
    out << ",\n  \"sounds\": ";
    writeList(out, solver_.stage().sounds, true);
    out << ",\n  \"branches\": ";
    // Unlike the ids above, this list includes branches that were only answered while probing.
    writeList(out, solver_.branches(), false);
    out << "\n}\n";
    return out.str();
}
