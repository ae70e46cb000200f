#include "FloorPlan.h"

#include "Step.h"
#include "data/TableFile.h"
#include "engine/FileUtils.h"

#include <algorithm>

using Kelo::TableFile;

FloorPlan::FloorPlan(const std::string& path)
{
    if (!engine::FileUtils::getInstance().isFileExist(path)) {
        problems_.push_back(path + ": missing (the floor's chain and clues)");
        return;
    }
    const engine::ValueMap plan = engine::FileUtils::getInstance().getValueMapFromFile(path);
    chain_ = steps(TableFile::list(plan, "chain"), path + " chain");
    if (chain_.empty()) {
        problems_.push_back(path + ": the floor declares no chain");
    }
    for (int step : steps(TableFile::list(plan, "secret"), path + " secret")) {
        secrets_.insert(step);
    }
    for (int step : steps(TableFile::list(plan, "trial"), path + " trial")) {
        if (std::find(chain_.begin(), chain_.end(), step) == chain_.end()) {
            problems_.push_back(path + ": trial step \"" + Step::text(step) + "\" is not in the chain");
        }
        trials_.insert(step);
    }
    for (const engine::Value& entry : TableFile::list(plan, "clues")) {
        const engine::ValueMap& clue = entry.asValueMap();
        const auto key = std::make_tuple(TableFile::text(clue, "table"), TableFile::integer(clue, "id"),
                                         TableFile::integer(clue, "event"));
        if (clue.find("needs") == clue.end()) {
            continue;
        }
        const std::string where = path + " " + std::get<0>(key) + " " + std::to_string(std::get<1>(key)) +
                                  " event " + std::to_string(std::get<2>(key));
        std::vector<int> needs = steps(TableFile::list(clue, "needs"), where);
        clueSteps_.insert(needs.begin(), needs.end());
        clues_[key] = std::move(needs);
    }
}

std::vector<int> FloorPlan::steps(const engine::ValueVector& values, const std::string& where)
{
    std::vector<int> out;
    for (const engine::Value& value : values) {
        if (const auto step = Step::parse(value.asString())) {
            out.push_back(*step);
        } else {
            problems_.push_back(where + ": \"" + value.asString() + "\" names no step (message, picture, animation, "
                                                                    "item, branch or achievement and its id)");
        }
    }
    return out;
}

// The pointer leads into clues_, so it is valid only while this plan lives. A match needs the
// plan's table text to equal overlayKindName(kind).
const std::vector<int>* FloorPlan::clueFor(OverlayKind kind, int overlayId, int eventId) const
{
    const auto found = clues_.find(std::make_tuple(std::string(overlayKindName(kind)), overlayId, eventId));
    return found == clues_.end() ? nullptr : &found->second;
}

std::vector<std::string> FloorPlan::solutionsWithoutClue(const FloorTables& tables) const
{
    std::vector<std::string> out;
    for (const auto& [kind, id, eventId] : tables.allChoices()) {
        // These three kinds hold marked answers, which may go without a clue.
        const bool gimmick = kind != OverlayKind::accessibleImage && kind != OverlayKind::confirm &&
                             kind != OverlayKind::shop;
        if (gimmick && !clueFor(kind, id, eventId)) {
            out.push_back(std::string(overlayKindName(kind)) + " " + std::to_string(id) + " solution event " +
                          std::to_string(eventId));
        }
    }
    return out;
}
