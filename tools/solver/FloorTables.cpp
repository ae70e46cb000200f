/*
 * Loads one floor's map, objects, message ids and overlay tables in the constructor, and answers
 * later questions from those copies without going back to the files. Each kind of overlay has its
 * own map by id, so an overlay is named by its kind and id together. solutions brings the four
 * gimmick tables, which differ in shape, into one list of TableChoice. allChoices builds on it and
 * on the other three tables to collect the branch events that the player's choices can launch.
 */
#include "FloorTables.h"

#include "data/ModelAccessibleImage.h"
#include "data/ModelConfirm.h"
#include "data/ModelGameObject.h"
#include "data/ModelGimicButtonOrder.h"
#include "data/ModelGimicCodeBreak.h"
#include "data/ModelGimicInteractiveButtons.h"
#include "data/ModelGimicPazzleTile.h"
#include "data/ModelShop.h"
#include "data/TableFile.h"
#include "engine/FileUtils.h"

#include <string>

using Kelo::TableFile;

namespace {

// Entries by id; the first entry of an id wins, as the game's lookups do.
template <class Record, class Id>
std::map<int, Record> byId(const std::vector<Record>& records, Id id)
{
    std::map<int, Record> out;
    for (const Record& record : records) {
        // emplace leaves an entry that is already there untouched; assigning through the index
        // operator would let the last record win instead.
        out.emplace(id(record), record);
    }
    return out;
}

// Gives null for an id the map lacks, so callers must test the result. The pointer leads into the
// map itself and is valid only as long as the FloorTables that owns it.
template <class Map>
const typename Map::mapped_type* lookUp(const Map& map, int id)
{
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

FloorTables::FloorTables(int floor) : floor_(floor)
{
    const engine::ValueMap map =
        engine::FileUtils::getInstance().getValueMapFromFile("stage_" + std::to_string(floor) + ".plist");
    // The rows are joined end to end, with blocked cells kept so that positions still line up.
    // With rows of ten cells, row 2, column 3 (both from 0) lands at index 23.
    for (const engine::Value& row : TableFile::list(map, "terrain")) {
        for (const engine::Value& cell : row.asValueVector()) {
            terrain_.push_back(cell.asInt());
        }
    }
    for (const engine::Value& entry : Kelo::ModelGameObject::getPlistContentArray(floor)) {
        // The plist entry supplies only the id; the record itself comes from the model's own
        // lookup. An id listed twice keeps its first record.
        const int id = TableFile::integer(entry.asValueMap(), Kelo::ModelGameObject::columnObjectId);
        objects_.emplace(id, Kelo::ModelGameObject::find(floor, id));
    }
    const engine::ValueMap messages =
        engine::FileUtils::getInstance().getValueMapFromFile("message_" + std::to_string(floor) + ".plist");
    // Only the keys are kept, not the texts. Each key must start with a number, since std::stoi
    // throws otherwise and the constructor would fail.
    for (const auto& entry : messages) {
        messages_.insert(std::stoi(entry.first));
    }
    accessibleImages_ = byId(Kelo::ModelAccessibleImage::findByStage(floor), [](const auto& r) { return r.imageId; });
    confirms_ = byId(Kelo::ModelConfirm::findByStage(floor), [](const auto& r) { return r.confirmId; });
    shops_ = byId(Kelo::ModelShop::findByStage(floor), [](const auto& r) { return r.shopId; });
    buttonOrders_ = byId(Kelo::ModelGimicButtonOrder::findByStage(floor), [](const auto& r) { return r.gimicId; });
    codeBreaks_ = byId(Kelo::ModelGimicCodeBreak::findByStage(floor), [](const auto& r) { return r.gimicId; });
    interactiveButtons_ =
        byId(Kelo::ModelGimicInteractiveButtons::findByStage(floor), [](const auto& r) { return r.gimicId; });
    pazzleTiles_ = byId(Kelo::ModelGimicPazzleTile::findByStage(floor), [](const auto& r) { return r.gimicId; });
}

bool FloorTables::has(OverlayKind kind, int id) const
{
    // With no default label, a compiler that warns about unhandled enumerators can point here when
    // a new kind is added.
    switch (kind) {
    case OverlayKind::accessibleImage: return accessibleImages_.count(id) > 0;
    case OverlayKind::confirm: return confirms_.count(id) > 0;
    case OverlayKind::shop: return shops_.count(id) > 0;
    case OverlayKind::buttonOrder: return buttonOrders_.count(id) > 0;
    case OverlayKind::codeBreak: return codeBreaks_.count(id) > 0;
    case OverlayKind::interactiveButtons: return interactiveButtons_.count(id) > 0;
    case OverlayKind::pazzleTile: return pazzleTiles_.count(id) > 0;
    case OverlayKind::none: break;
    }
    return false;
}

const Kelo::AccessibleImageStruct* FloorTables::accessibleImage(int id) const { return lookUp(accessibleImages_, id); }
const Kelo::ConfirmStruct* FloorTables::confirm(int id) const { return lookUp(confirms_, id); }
const Kelo::ShopStruct* FloorTables::shop(int id) const { return lookUp(shops_, id); }

// The kind lets at most one of the four blocks do a lookup; the others get null and are skipped. A
// kind that is no gimmick, or an unknown id, therefore gives an empty list. Event ids are passed
// on as they stand, even zero, which allChoices filters out later.
std::vector<TableChoice> FloorTables::solutions(OverlayKind kind, int gimicId) const
{
    std::vector<TableChoice> out;
    if (const auto* gimic = kind == OverlayKind::buttonOrder ? lookUp(buttonOrders_, gimicId) : nullptr) {
        for (const auto& order : gimic->buttonIdOrders) {
            out.push_back({order.eventId, {}});
        }
    }
    if (const auto* gimic = kind == OverlayKind::codeBreak ? lookUp(codeBreaks_, gimicId) : nullptr) {
        for (const auto& code : gimic->codes) {
            out.push_back({code.eventId, {}});
        }
    }
    if (const auto* gimic = kind == OverlayKind::interactiveButtons ? lookUp(interactiveButtons_, gimicId) : nullptr) {
        for (const auto& pattern : gimic->patterns) {
            out.push_back({pattern.eventId, {}});
        }
    }
    if (const auto* gimic = kind == OverlayKind::pazzleTile ? lookUp(pazzleTiles_, gimicId) : nullptr) {
        for (const auto& pattern : gimic->patterns) {
            TableChoice choice{pattern.eventId, {}};
            for (int piece : pattern.pattern) {
                // Zero cells need no piece. The others keep their order and repeats but lose their
                // position, so a pattern 0, 4, 0, 2, 4 needs the pieces 4, 2, 4.
                if (piece != 0) {
                    choice.pieces.push_back(piece);
                }
            }
            out.push_back(choice);
        }
    }
    return out;
}

std::vector<int> FloorTables::gimmickIds(OverlayKind kind) const
{
    std::vector<int> ids;
    // A generic lambda, because the four maps hold different record types. The ids come out in
    // ascending order, as std::map keeps its keys.
    const auto keys = [&](const auto& map) {
        for (const auto& entry : map) {
            ids.push_back(entry.first);
        }
    };
    switch (kind) {
    case OverlayKind::buttonOrder: keys(buttonOrders_); break;
    case OverlayKind::codeBreak: keys(codeBreaks_); break;
    case OverlayKind::interactiveButtons: keys(interactiveButtons_); break;
    case OverlayKind::pazzleTile: keys(pazzleTiles_); break;
    default: break;
    }
    return ids;
}

std::set<std::tuple<OverlayKind, int, int>> FloorTables::allChoices() const
{
    std::set<std::tuple<OverlayKind, int, int>> out;
    const auto add = [&](OverlayKind kind, int id, int eventId) {
        // An event id of zero or below is not counted as a choice. A confirm 4 with the events 12
        // and 0 adds only (confirm, 4, 12).
        if (eventId > 0) {
            out.emplace(kind, id, eventId);
        }
    };
    for (const auto& [id, image] : accessibleImages_) {
        for (const auto& area : image.reactRects) {
            add(OverlayKind::accessibleImage, id, area.eventId);
        }
    }
    for (const auto& [id, confirm] : confirms_) {
        add(OverlayKind::confirm, id, confirm.affirmative.eventId);
        add(OverlayKind::confirm, id, confirm.negative.eventId);
    }
    for (const auto& [id, shop] : shops_) {
        // Leaving the shop has a branch event of its own, so it counts as a choice beside the
        // shop's options.
        add(OverlayKind::shop, id, shop.cancelEventId);
        for (const auto& option : shop.options) {
            add(OverlayKind::shop, id, option.eventId);
        }
    }
    // Going through solutions keeps this set in step with what that method offers. The pieces are
    // dropped here, so two patterns of one gimmick that launch the same event become a single
    // entry.
    for (OverlayKind kind : {OverlayKind::buttonOrder, OverlayKind::codeBreak, OverlayKind::interactiveButtons,
                             OverlayKind::pazzleTile}) {
        for (int id : gimmickIds(kind)) {
            for (const TableChoice& choice : solutions(kind, id)) {
                add(kind, id, choice.eventId);
            }
        }
    }
    return out;
}

// The names are string literals, so callers may keep the pointer and must not free it.
const char* overlayKindName(OverlayKind kind)
{
    switch (kind) {
    case OverlayKind::accessibleImage: return "accessible_image";
    case OverlayKind::confirm: return "confirm";
    case OverlayKind::shop: return "shop";
    case OverlayKind::buttonOrder: return "gimic_button_order";
    case OverlayKind::codeBreak: return "gimic_code_break";
    case OverlayKind::interactiveButtons: return "gimic_interactive_buttons";
    case OverlayKind::pazzleTile: return "gimic_pazzle_tile";
    case OverlayKind::none: break;
    }
    return "none";
}
