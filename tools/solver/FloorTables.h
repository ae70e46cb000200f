#pragma once
// What a floor's content offers the player, read once from the pack: the map's walkable
// cells, every object, and the overlays a script may open with their choices.

#include "data/AccessibleImageStruct.h"
#include "data/ConfirmStruct.h"
#include "data/GameObjectStruct.h"
#include "data/GimicButtonOrderStruct.h"
#include "data/GimicCodeBreakStruct.h"
#include "data/GimicInteractiveButtonStruct.h"
#include "data/GimicPazzleTileStruct.h"
#include "data/ShopStruct.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

// The kinds of overlay that wait for the player's choice.
enum class OverlayKind { none,
                         accessibleImage,
                         confirm,
                         shop,
                         buttonOrder,
                         codeBreak,
                         interactiveButtons,
                         pazzleTile };

// One way through an overlay the table offers: the branch event it launches and, for a
// gimmick, the pieces its arrangement needs.
struct TableChoice {
    int eventId = 0;
    std::vector<int> pieces;
};

class FloorTables {
public:
    explicit FloorTables(int floor);

    int floor() const { return floor_; }
    const std::vector<int>& terrain() const { return terrain_; } // 10 x 11, non-zero walkable
    const std::map<int, Kelo::GameObjectStruct>& objects() const { return objects_; }
    const std::set<int>& messages() const { return messages_; }
    bool has(OverlayKind kind, int id) const;
    const Kelo::AccessibleImageStruct* accessibleImage(int id) const;
    const Kelo::ConfirmStruct* confirm(int id) const;
    const Kelo::ShopStruct* shop(int id) const;
    // The solutions a gimmick's table accepts, in table order.
    std::vector<TableChoice> solutions(OverlayKind kind, int gimicId) const;
    std::vector<int> gimmickIds(OverlayKind kind) const; // the gimmicks of one kind in the tables
    // Every (kind, overlay id, branch event) a choice of the tables names.
    std::set<std::tuple<OverlayKind, int, int>> allChoices() const;

private:
    int floor_;
    std::vector<int> terrain_;
    std::map<int, Kelo::GameObjectStruct> objects_;
    std::set<int> messages_;
    std::map<int, Kelo::AccessibleImageStruct> accessibleImages_;
    std::map<int, Kelo::ConfirmStruct> confirms_;
    std::map<int, Kelo::ShopStruct> shops_;
    std::map<int, Kelo::GimicButtonOrderStruct> buttonOrders_;
    std::map<int, Kelo::GimicCodeBreakStruct> codeBreaks_;
    std::map<int, Kelo::GimicInteractiveButtonStruct> interactiveButtons_;
    std::map<int, Kelo::GimicPazzleTileStruct> pazzleTiles_;
};

const char* overlayKindName(OverlayKind kind);
