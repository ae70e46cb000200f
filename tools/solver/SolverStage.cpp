#include "SolverStage.h"

#include "Step.h"

#include "data/ModelPlayer.h"
#include "events/GameEventStageAbstract.h"
#include "engine/Trace.h"
#include "stage/Atlas.h"

#include <algorithm>

using Kelo::ModelPlayer;

namespace {

// Effect kinds whose second argument is an object on the field (the others take a tag or nothing).
bool effectNamesAnObject(int kind)
{
    return kind == 1 || kind == 2 || kind == 5 || kind == 6;
}

int cell(float coordinate)
{
    // The cast drops the fraction toward zero, so 3.9 becomes cell 3.
    return static_cast<int>(coordinate);
}

} // namespace

SolverStage::SolverStage(const FloorTables& tables) : tables_(tables)
{
    // Achievements go to the OS bridge, not the stage; its trace tells which a run earned.
    engine::Trace::setSink([this](const std::string& kind, const engine::ValueMap& fields) {
        const auto call = fields.find("call");
        const auto args = fields.find("args");
        if (kind == "os" && call != fields.end() && call->second.asString() == "gameCenterAchievementSubmit" &&
            args != fields.end() && !args->second.asValueVector().empty()) {
            runSteps.push_back(Step::achievementCode(args->second.asValueVector().front().asString()));
        }
    });
}

SolverStage::~SolverStage()
{
    // The sink holds this stage's address, so it must be gone before the stage is; a later trace
    // would otherwise write to a dead object.
    engine::Trace::setSink({});
}

void SolverStage::resetField()
{
    field = Field();
    for (const auto& [id, record] : tables_.objects()) {
        // The values fill FieldObject by position (placed, frame, column, row, passable), so a
        // change to the order of its members must be made here too.
        field.objects[id] = {record.initialize, record.defaultFrame, cell(record.address.x), cell(record.address.y),
                             record.passibility};
    }
}

void SolverStage::startRun(int item)
{
    // `field` is left as it is: a run starts from whatever state the caller has put there.
    selectedItem = item;
    advancePending = false;
    outcome = Outcome::stays;
    runSteps.clear();
    responderCalls = 0;
    playerChanged = false;
}

// Called after every command the queue plays, while the command is still the current one.
void SolverStage::assignResponder()
{
    ++responderCalls;
    using Queue = Kelo::GameEventStageAbstract;
    using Command = Kelo::GameEventSequence;
    // A branch counts as playing while its index lies inside it. With a branch of three commands,
    // index 2 still reads the branch and index 3 falls back to the main sequence.
    const bool inBranch = Queue::currentBranchSequence < Queue::branchEventSequence.size();
    const std::vector<Command>& commands = inBranch ? Queue::branchEventSequence : Queue::eventSequence;
    const std::uint32_t current = inBranch ? Queue::currentBranchSequence : Queue::currentSequence;
    if (current < commands.size()) {
        const int type = commands[current].type;
        // Judged by the command's type, not its effect: setting gold to the amount already held
        // also counts as a change. Once true, it stays so until the next startRun.
        playerChanged = playerChanged || type == Command::kindFlag || type == Command::kindDeflag ||
                        type == Command::kindAddGoldBy || type == Command::kindAddGoldTo;
    }
}

bool SolverStage::canWalkTo(const Field& on, int objectId) const
{
    const auto target = on.objects.find(objectId);
    const auto hero = on.objects.find(0);
    if (target == on.objects.end() || !target->second.placed) {
        return false;
    }
    if (hero == on.objects.end() || !hero->second.placed) {
        return true; // a floor without a hero on its field is played by taps alone
    }
    const engine::Vec2 from(static_cast<float>(hero->second.column), static_cast<float>(hero->second.row));
    const engine::Vec2 to(static_cast<float>(target->second.column), static_cast<float>(target->second.row));
    return !Kelo::Atlas::inspectRoute(grid(on), objectId, from, to).empty();
}

std::vector<int> SolverStage::grid(const Field& on) const
{
    std::vector<int> cells = tables_.terrain();
    for (const auto& entry : on.objects) {
        const FieldObject& placed = entry.second;
        const engine::Vec2 at(static_cast<float>(placed.column), static_cast<float>(placed.row));
        // Zero marks a cell that can't be entered. Objects that are not placed, are passable or
        // lie outside the map leave the terrain as it is. The hero is not skipped, so an
        // impassable hero blocks its own cell.
        if (placed.placed && !placed.passable && Kelo::Atlas::isInside(at)) {
            const auto index = static_cast<std::size_t>(Kelo::Atlas::addressToIndex(at));
            if (index < cells.size()) {
                cells[index] = 0;
            }
        }
    }
    return cells;
}

// Flood fills from the hero's cell over the four neighbours and moves the hero to the lowest index
// reached. If the region is cells 17, 18 and 25, a hero on any of them ends on 17, so fields that
// differ only by such a walk become equal. A hero that is missing, not placed or outside the map
// is left alone.
void SolverStage::settleHero(Field& on) const
{
    const auto hero = on.objects.find(0);
    const engine::Vec2 start = hero == on.objects.end()
                                   ? engine::Vec2()
                                   : engine::Vec2(static_cast<float>(hero->second.column), static_cast<float>(hero->second.row));
    if (hero == on.objects.end() || !hero->second.placed || !Kelo::Atlas::isInside(start)) {
        return;
    }
    const std::vector<int> cells = grid(on);
    const int first = Kelo::Atlas::addressToIndex(start);
    std::vector<bool> seen(cells.size(), false);
    std::vector<int> pending = {first};
    // The start is taken without looking at its grid value, because the hero itself may have set
    // it to zero.
    seen[static_cast<std::size_t>(first)] = true;
    int lowest = first;
    while (!pending.empty()) {
        const engine::Vec2 at = Kelo::Atlas::indexToAddress(pending.back());
        pending.pop_back();
        for (const engine::Vec2 step : {engine::Vec2(1, 0), engine::Vec2(-1, 0), engine::Vec2(0, 1), engine::Vec2(0, -1)}) {
            const engine::Vec2 next(at.x + step.x, at.y + step.y);
            // The bounds check must come before the index is computed, since that index is used on
            // both vectors.
            if (!Kelo::Atlas::isInside(next)) {
                continue;
            }
            const int index = Kelo::Atlas::addressToIndex(next);
            if (!seen[static_cast<std::size_t>(index)] && cells[static_cast<std::size_t>(index)] != 0) {
                // Marking a cell when it is pushed, not when it is popped, lets it enter `pending`
                // only once, so the loop ends.
                seen[static_cast<std::size_t>(index)] = true;
                lowest = std::min(lowest, index);
                pending.push_back(index);
            }
        }
    }
    const engine::Vec2 settled = Kelo::Atlas::indexToAddress(lowest);
    hero->second.column = cell(settled.x);
    hero->second.row = cell(settled.y);
}

void SolverStage::txToStage(unsigned int floor)
{
    // A transfer to the floor being solved is a retry; only another floor's number is a jump.
    outcome = static_cast<int>(floor) == tables_.floor() ? Outcome::retry : Outcome::jump;
}

Kelo::GameObjectStruct SolverStage::getHeroStruct()
{
    Kelo::GameObjectStruct hero;
    hero.objectId = 0;
    // Without a record for object 0, the address and frame keep the struct's own defaults.
    if (const FieldObject* placed = object(0)) {
        hero.address = engine::Vec2(static_cast<float>(placed->column), static_cast<float>(placed->row));
        hero.currentFrame = placed->frame;
    }
    return hero;
}

void SolverStage::showMessage(int id)
{
    note("messages", id);
    runSteps.push_back(Step::code(Step::message, id));
    // This only raises the flag; the queue is not played from here.
    advance();
}

void SolverStage::showSimpleImage(int id)
{
    note("simpleImages", id);
    runSteps.push_back(Step::code(Step::picture, id));
    advance();
}

void SolverStage::showSimpleAnimationImage(int id)
{
    note("animations", id);
    runSteps.push_back(Step::code(Step::animation, id));
    advance();
}

void SolverStage::showGimicPazzleTile(int id, std::vector<int> pieceIds)
{
    open(OverlayKind::pazzleTile, "gimicPazzleTile", id);
    // open() clears the pieces, so they are stored after it, and only if the puzzle is the overlay
    // now waiting.
    if (field.overlay == OverlayKind::pazzleTile) {
        field.pieces = std::move(pieceIds);
    }
}

void SolverStage::open(OverlayKind kind, const char* list, int id)
{
    // Noted before the table is checked, so an id without an entry still reaches the lists.
    note(list, id);
    if (kind == OverlayKind::accessibleImage) {
        runSteps.push_back(Step::code(Step::picture, id));
    }
    // As the real overlays do, one without a table entry lets the queue go on.
    if (!tables_.has(kind, id)) {
        advance();
        return;
    }
    // `advancePending` is not raised on this path, and hasActiveResponder() now answers true.
    field.overlay = kind;
    field.overlayId = id;
    field.pieces.clear();
}

void SolverStage::shake(int objectId, int)
{
    note("objects", objectId);
    advance();
}

void SolverStage::moveTo(int objectId, engine::Vec2 address)
{
    place(objectId, address);
    advance();
}

void SolverStage::moveBy(int objectId, engine::Vec2 delta)
{
    // The delta is added to the current cell: column 4 with a delta of -1 gives 3. place() notes
    // the id itself, so only the other path has to.
    if (const FieldObject* placed = object(objectId)) {
        place(objectId, engine::Vec2(static_cast<float>(placed->column) + delta.x,
                                     static_cast<float>(placed->row) + delta.y));
    } else {
        note("objects", objectId);
    }
    advance();
}

void SolverStage::changeObjectAddressWithObjectId(int id, engine::Vec2 address)
{
    place(id, address);
    advance();
}

void SolverStage::place(int id, engine::Vec2 address)
{
    note("objects", id);
    // Every cell a script moves something to, as row * columns + column: decoration must keep off it.
    note("cells", cell(address.y) * Kelo::Atlas::columns + cell(address.x));
    if (FieldObject* placed = object(id)) {
        placed->column = cell(address.x);
        placed->row = cell(address.y);
    }
}

void SolverStage::runSpecificEffect(int kind, int objectId)
{
    if (effectNamesAnObject(kind)) {
        note("objects", objectId);
    }
}

void SolverStage::putObjectWithObjectId(int id)
{
    note("objects", id);
    if (FieldObject* placed = object(id)) {
        placed->placed = true;
    }
}

void SolverStage::removeObjectWithObjectId(int id)
{
    note("objects", id);
    if (FieldObject* placed = object(id)) {
        // Position, frame and passability stay in the record, so putting the object back shows it
        // as it was.
        placed->placed = false;
    }
}

void SolverStage::changeObjectFrameWithObjectId(int id, int frame)
{
    note("objects", id);
    if (FieldObject* placed = object(id)) {
        placed->frame = frame;
    }
}

void SolverStage::changeObjectPassibilityWithObjectId(int id, bool passable)
{
    note("objects", id);
    if (FieldObject* placed = object(id)) {
        placed->passable = passable;
    }
}

void SolverStage::addGoldBy(int amount)
{
    // Gold lives in the saved player, not in `field`, so copying or resetting the field does not
    // bring an earlier amount back.
    Kelo::PlayerStruct player = ModelPlayer::find();
    player.gold += amount;
    ModelPlayer::save(player);
}

void SolverStage::addGoldTo(int amount)
{
    Kelo::PlayerStruct player = ModelPlayer::find();
    if (player.gold != amount) {
        player.gold = amount;
        ModelPlayer::save(player);
    }
}

void SolverStage::addItem(int id)
{
    note("items", id);
    // The step is recorded before the duplicate check, so a run lists every giving. With 5 and 9
    // on the strip, giving 5 again adds a step but leaves the strip as 5, 9.
    runSteps.push_back(Step::code(Step::item, id));
    // The strip would show the item twice. That is reported, and the strip kept as a set, so
    // that a handler giving an item on every tap does not make a new state each time.
    if (std::find(field.items.begin(), field.items.end(), id) != field.items.end()) {
        itemsGivenTwice.insert(id);
        return;
    }
    field.items.push_back(id);
}

void SolverStage::removeItem(int id)
{
    note("items", id);
    // addItem keeps an id from appearing twice, so erasing the first match is enough. An id not
    // held changes nothing.
    const auto held = std::find(field.items.begin(), field.items.end(), id);
    if (held != field.items.end()) {
        field.items.erase(held);
    }
}

void SolverStage::note(const char* kind, int id)
{
    ids[kind].insert(id);
}

void SolverStage::sound(const char* file)
{
    // Building a std::string from a null pointer is undefined, so a null name is dropped here.
    if (file != nullptr) {
        sounds.insert(file);
    }
}

FieldObject* SolverStage::object(int id)
{
    // find() rather than [] keeps a lookup from adding a record. The pointer is good until the
    // objects map is replaced, as resetField does.
    const auto found = field.objects.find(id);
    return found == field.objects.end() ? nullptr : &found->second;
}
