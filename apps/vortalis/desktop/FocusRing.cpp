#include "FocusRing.h"

#include "DesktopOverlay.h"
#include "DesktopTap.h"
#include "MessageHistory.h"
#include "RunnerProbe.h"

#include "app/SceneAbstract.h"
#include "data/GameObjectStruct.h"
#include "modules/GameEventModuleGimic.h"
#include "modules/GameEventModuleGimicInteractiveButtons.h"
#include "scenes/FloorSelect.h"
#include "stage/Instruction.h"
#include "stage/Stage.h"
#include "stage/StageItemList.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float edge = 2.0f; // the frame's line, points
const engine::Color4B frameColour(255, 224, 64, 255);

engine::Rect worldArea(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect(engine::Rect(0, 0, size.width, size.height));
}

engine::Vec2 middle(const engine::Rect& area)
{
    return engine::Vec2(area.getMidX(), area.getMidY());
}

bool onScreen(const engine::Rect& area)
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre = middle(area);
    return area.size.width > 0.0f && centre.x >= 0.0f && centre.y >= 0.0f && centre.x <= visible.width && centre.y <= visible.height;
}

void add(std::vector<FocusRing::Target>& out, const void* key, const engine::Rect& area)
{
    if (onScreen(area))
        out.push_back({key, area});
}

// Every enabled item of every shown, enabled menu under root.
void addMenus(std::vector<FocusRing::Target>& out, const engine::Node* root)
{
    if (!root->isVisible())
        return;
    if (const auto* menu = dynamic_cast<const engine::Menu*>(root)) {
        if (!menu->isEnabled())
            return;
        for (const engine::Node* child : menu->getChildren()) {
            const auto* item = dynamic_cast<const engine::MenuItem*>(child);
            if (item && item->isVisible() && item->isEnabled())
                add(out, item, worldArea(item));
        }
        return;
    }
    for (const engine::Node* child : root->getChildren())
        addMenus(out, child);
}

const engine::Node* shownInstruction(const engine::Node* root)
{
    if (!root->isVisible())
        return nullptr;
    if (dynamic_cast<const Kelo::Instruction*>(root))
        return root;
    for (const engine::Node* child : root->getChildren())
        if (const engine::Node* found = shownInstruction(child))
            return found;
    return nullptr;
}

// The pressable parts of an open board: its buttons, dials and pieces, which the board finds
// by where a finger lands; a panel of lights is shown, not pressed.
void addBoardButtons(std::vector<FocusRing::Target>& out, const Kelo::GameEventModuleGimic& board)
{
    const engine::Node* layer = board.getChildByTag(Kelo::GameEventModuleGimic::tagButtonsLayer);
    const bool lights = dynamic_cast<const Kelo::GameEventModuleGimicInteractiveButtons*>(&board) != nullptr;
    const int first = lights ? Kelo::GameEventModuleGimicInteractiveButtons::tagButtonsStartFrom : 1;
    for (const engine::Node* part : layer && layer->isVisible() ? layer->getChildren() : std::vector<engine::Node*>())
        if (part->isVisible() && part->getTag() >= first)
            add(out, part, worldArea(part));
}

void addStage(std::vector<FocusRing::Target>& out, Stage& stage)
{
    const std::vector<std::string> open = RunnerProbe::openOverlays(stage);
    if (!open.empty()) {
        // The overlay opened last draws on top; its buttons are the ones a finger reaches.
        const engine::Node* top = nullptr;
        for (const RunnerProbe::Overlay& overlay : RunnerProbe::overlays())
            if (std::find(open.begin(), open.end(), overlay.module) != open.end())
                if (engine::Node* module = stage.getChildByTag(overlay.tag); module && (!top || module->getLocalZOrder() >= top->getLocalZOrder()))
                    top = module;
        if (top)
            addMenus(out, top);
        if (const auto* board = dynamic_cast<const Kelo::GameEventModuleGimic*>(top))
            addBoardButtons(out, *board);
        return;
    }
    for (const engine::Node* child : stage.getChildren()) {
        const bool overlay = std::any_of(RunnerProbe::overlays().begin(), RunnerProbe::overlays().end(),
                                         [&](const RunnerProbe::Overlay& o) { return o.tag == child->getTag(); });
        if (!overlay)
            addMenus(out, child);
    }
    if (engine::Node* strip = stage.getChildByTag(Stage::tagItemList)) {
        const engine::Rect shown = worldArea(strip);
        engine::Node* cliper = strip->getChildByTag(Kelo::StageItemList::tagCliper);
        engine::Node* items = cliper ? cliper->getChildByTag(Kelo::StageItemList::tagScroll) : nullptr;
        for (const engine::Node* item : items ? items->getChildren() : std::vector<engine::Node*>()) {
            const engine::Rect area = worldArea(item);
            if (item->isVisible() && item->getTag() >= Kelo::StageItemList::tagItemSpriteStartFrom &&
                area.getMidX() >= shown.getMinX() && area.getMidX() <= shown.getMaxX())
                add(out, item, area);
        }
    }
    // The floor's things and people that answer a tap, by their cells; the hero and the room's
    // furnishings (no event) are passed over, so the focus never wanders through decoration.
    for (const Kelo::GameObjectStruct& thing : Stage::objects) {
        if (thing.objectId == 0 || thing.eventId <= 0)
            continue;
        const engine::Vec2 corner = Stage::cellPosition(thing.address);
        add(out, &thing, engine::Rect(corner.x, corner.y, 32.0f, 32.0f));
    }
}

void addFloors(std::vector<FocusRing::Target>& out, FloorSelect& floors)
{
    addMenus(out, &floors);
    engine::Node* tower = floors.getScroll();
    for (const engine::Node* child : tower ? tower->getChildren() : std::vector<engine::Node*>())
        if (child->getTag() > 0 && child->isVisible())
            add(out, child, worldArea(child));
}

bool sameRow(const engine::Rect& a, const engine::Rect& b)
{
    return std::abs(a.getMidY() - b.getMidY()) < 8.0f;
}

} // namespace

std::vector<FocusRing::Target> FocusRing::targets()
{
    std::vector<Target> out;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Nothing under the message history is pressed while it is open.
    if (!scene || RunnerProbe::inTransition() || scene->getChildByTag(MessageHistory::tagPanel))
        return out;
    if (engine::Node* question = scene->getChildByTag(DesktopOverlay::tagQuitQuestion))
        addMenus(out, question);
    else if (const engine::Node* card = shownInstruction(scene))
        addMenus(out, card);
    else if (Stage* stage = RunnerProbe::stage())
        addStage(out, *stage);
    else if (auto* floors = dynamic_cast<FloorSelect*>(RunnerProbe::sceneLayer()))
        addFloors(out, *floors);
    else
        addMenus(out, scene);
    // Reading order: rows from the top, left to right in a row.
    std::stable_sort(out.begin(), out.end(), [](const Target& a, const Target& b) {
        if (!sameRow(a.area, b.area))
            return a.area.getMidY() > b.area.getMidY();
        return a.area.getMidX() < b.area.getMidX();
    });
    return out;
}

bool FocusRing::focus(const Target& target)
{
    const bool changed = focused_ != target.key;
    focused_ = target.key;
    update();
    return changed;
}

void FocusRing::clear()
{
    focused_ = nullptr;
    update();
}

bool FocusRing::move(Way way)
{
    const std::vector<Target> all = targets();
    if (all.empty())
        return false;
    const auto current = std::find_if(all.begin(), all.end(), [&](const Target& t) { return t.key == focused_; });
    if (current == all.end())
        return focus(all.front()), true;
    // The nearest button within 45 degrees of the way; failing that, the one least out of line.
    const engine::Vec2 from = middle(current->area);
    const Target* best = nullptr;
    bool bestInCone = false;
    float bestScore = 0.0f;
    for (const Target& candidate : all) {
        const engine::Vec2 to = middle(candidate.area);
        const float dx = to.x - from.x, dy = to.y - from.y;
        const float along = way == Way::Left ? -dx : way == Way::Right ? dx
                                                 : way == Way::Up      ? dy
                                                                       : -dy;
        const float across = way == Way::Left || way == Way::Right ? std::abs(dy) : std::abs(dx);
        if (candidate.key == focused_ || along <= 1.0f)
            continue;
        const bool inCone = across <= along;
        const float score = inCone ? std::hypot(along, across) : along + 2.0f * across;
        if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = &candidate;
            bestInCone = inCone;
            bestScore = score;
        }
    }
    if (best)
        focus(*best);
    return true;
}

bool FocusRing::next(bool backwards)
{
    const std::vector<Target> all = targets();
    if (all.empty())
        return false;
    const auto current = std::find_if(all.begin(), all.end(), [&](const Target& t) { return t.key == focused_; });
    const long count = static_cast<long>(all.size());
    long index = current == all.end() ? (backwards ? count - 1 : 0) : (current - all.begin()) + (backwards ? -1 : 1);
    index = (index % count + count) % count;
    focus(all[static_cast<std::size_t>(index)]);
    return true;
}

bool FocusRing::hover(const engine::Vec2& point)
{
    for (const Target& target : targets())
        if (target.area.containsPoint(point))
            return focus(target);
    return false;
}

bool FocusRing::press()
{
    const std::vector<Target> all = targets();
    const auto current = std::find_if(all.begin(), all.end(), [&](const Target& t) { return t.key == focused_; });
    if (current != all.end()) {
        DesktopTap::at(middle(current->area));
        return true;
    }
    if (all.size() == 1) {
        DesktopTap::at(middle(all.front().area));
        return true;
    }
    return false;
}

void FocusRing::update()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    const Target* shown = nullptr;
    std::vector<Target> all;
    if (focused_) {
        all = targets();
        for (const Target& target : all)
            if (target.key == focused_)
                shown = &target;
        if (!shown && !RunnerProbe::inTransition())
            focused_ = nullptr;
    }
    engine::Node* frame = scene->getChildByTag(tagFrame);
    if (!shown) {
        if (frame)
            scene->removeChildByTag(tagFrame);
        return;
    }
    const engine::Rect area = shown->area;
    if (!frame) {
        frame = engine::Node::create();
        for (int side = 0; side < 4; ++side)
            frame->addChild(engine::LayerColor::create(frameColour, 1.0f, 1.0f), 0, side);
        scene->addChild(frame, DesktopOverlay::overlayZ + 3, tagFrame);
    }
    // Four bars just outside the button's edge.
    const float left = area.getMinX() - edge, bottom = area.getMinY() - edge;
    const float width = area.size.width + 2 * edge, height = area.size.height + 2 * edge;
    const engine::Rect bars[4] = {{left, bottom, width, edge}, {left, bottom + height - edge, width, edge}, {left, bottom, edge, height}, {left + width - edge, bottom, edge, height}};
    for (int side = 0; side < 4; ++side) {
        engine::Node* bar = frame->getChildByTag(side);
        if (bar->getPosition() != bars[side].origin)
            bar->setPosition(bars[side].origin);
        if (bar->getContentSize() != bars[side].size)
            bar->setContentSize(bars[side].size);
    }
}
