#include "stage/Stage.h"

#include "data/FloorTables.h"
#include "data/ModelAccessibleImage.h"
#include "data/ModelConfirm.h"
#include "data/ModelGameObject.h"
#include "data/ModelGimicButtonOrder.h"
#include "data/ModelGimicCodeBreak.h"
#include "data/ModelGimicInteractiveButtons.h"
#include "data/ModelGimicPazzleTile.h"
#include "data/ModelShop.h"
#include "data/ModelPlayer.h"
#include "data/TableFile.h"
#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "events/GameEventHandler.h"
#include "events/GameEventStageAbstract.h"
#include "modules/GameEventModuleAbstract.h"
#include "modules/GameEventModuleAccessibleImage.h"
#include "modules/GameEventModuleConfirm.h"
#include "modules/GameEventModuleGimic.h"
#include "modules/GameEventModuleShop.h"
#include "modules/GameEventModuleSimpleAnimationImage.h"
#include "modules/GameEventModuleSimpleImage.h"
#include "stage/Atlas.h"
#include "stage/FloorMusic.h"
#include "stage/SpriteCacheCenter.h"
#include "stage/StageHeader.h"
#include "stage/StageItemList.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

using Kelo::GameObjectStruct;

unsigned int Stage::stage = 0;
// Cell values row by row, indexed by Atlas::addressToIndex(): 1 is walkable and 0 blocked.
std::vector<int> Stage::terrain;
std::vector<GameObjectStruct> Stage::objects;
// Its y is the height of the bands above the field, measured down from the top of the screen.
engine::Vec2 Stage::floorLayerBasePosition;
int Stage::heroId = 0;

namespace {

// A floor without a usable map has no walkable cell and could never be left by its stairs,
// and one without its objects has no hero; saying so, with the file at fault, beats an
// empty field. The header's home button still leads back to the title.
void showUnreadableFloor(Stage* stage, const std::string& file)
{
    if (stage->getChildByTag(Stage::tagNoMap))
        return;
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    engine::Label* notice = engine::Label::createWithTTF(
        "この　かいの　ちずが　よめません。\n" + file + "\nタイトルに　もどって　ください。", Kelo::StageLayout::fontFile, 16.0f);
    notice->setAlignment(engine::TextHAlignment::CENTER);
    notice->setPosition(visible.width / 2, visible.height / 2);
    stage->addChild(notice, 900, Stage::tagNoMap);
}

// The first of the floor's tables that is missing or cannot be read; "" when all can. Every
// floor needs its object table (the hero and every thing on it); the others a floor has only
// when its events use them, and one that is there but unreadable would break them part way.
std::string unreadableTable(int floor)
{
    const char* const always = Kelo::ModelGameObject::table;
    for (const char* table : {always, Kelo::ModelAccessibleImage::table, Kelo::ModelConfirm::table,
                              Kelo::ModelShop::table, Kelo::ModelGimicButtonOrder::table,
                              Kelo::ModelGimicCodeBreak::table, Kelo::ModelGimicInteractiveButtons::table,
                              Kelo::ModelGimicPazzleTile::table}) {
        const std::string file = Kelo::TableFile::fileName(table, floor);
        // A table kept for the floor was found and read (and reported) when the floor loaded.
        if (!Kelo::FloorTables::entries(table, floor)) {
            if (table != always && !engine::FileUtils::getInstance().isFileExist(file))
                continue;
            Kelo::TableFile::readArray(table, floor);
        }
        if (engine::AssetReport::wasReported(file))
            return file;
    }
    return std::string();
}

} // namespace

// The stage, its script and its header all read the player record while it is built; they
// share one read of the file.
engine::Scene* Stage::createScene(unsigned int floor)
{
    const Kelo::ModelPlayer::ReadOnce oneRead;
    stage = floor;
    engine::Scene* scene = engine::Scene::create();
    Stage* layer = create();
    layer->loadStage();
    scene->addChild(layer);
    return scene;
}

Stage* Stage::create()
{
    return engine::createAutoreleased<Stage>();
}

Stage::~Stage()
{
    Kelo::FloorTables::release(tablesTicket_);
    if (script_) {
        if (script_->delegate == this)
            script_->delegate = nullptr;
        script_->release();
    }
}

bool Stage::init()
{
    if (!SceneAbstract::init())
        return false;
    tablesTicket_ = Kelo::FloorTables::load(static_cast<int>(stage));
    setKeyboardEnabled(true);
    active_ = false;
    touchInItemList_ = false;

    // Entering a floor other than the saved one starts it without progress flags.
    Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    if (player.currentStage != static_cast<int>(stage)) {
        player.currentFlags = 0;
        player.currentStage = static_cast<int>(stage);
        Kelo::ModelPlayer::save(player);
    }

    Kelo::GameEventHandler::releaseEventInstance();
    initSound();
    initDisplay(player.gold);
    enterWaitState();
    return true;
}

void Stage::initSound()
{
    // A floor outside 1 to 30 has no tune, and then no play request is made.
    if (const char* music = Kelo::FloorMusic::forFloor(static_cast<int>(stage)))
        engine::AudioEngine::getInstance().playBackgroundMusic(music, true);
}

void Stage::initDisplay(int gold)
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();

    if (Kelo::StageLayout::extraBand() > 0.0f) {
        engine::Sprite* icons = Kelo::StagePicture::fromFile("shared_icon_bg.png", engine::Size(visible.width, 64.0f));
        icons->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        icons->setPosition(0.0f, visible.height);
        addChild(icons, 1000);
    }
    engine::Sprite* banner = Kelo::StagePicture::fromFile("shared_banner_bg.png", engine::Size(visible.width, 50.0f));
    banner->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    banner->setPosition(0.0f, 0.0f);
    addChild(banner, 1000);

    engine::Sprite* background = Kelo::StagePicture::fromFile("stage_bg.png", visible);
    background->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    background->setPosition(0.0f, 50.0f);

    Kelo::StageHeader* header = Kelo::StageHeader::create();
    header->delegate = this;
    Kelo::StageItemList* itemList = Kelo::StageItemList::create();
    itemList->delegate = this;
    if (stage == 1 || stage == 2)
        header->setHintEnabled(false);
    header->showGold(gold);

    engine::Layer* field = engine::Layer::create();
    field->setIgnoreAnchorPointForPosition(false);
    field->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    field->setContentSize(visible);

    holdScript();
    std::map<int, Kelo::GameEventModuleAbstract*> modules = createModules();
    auto addModules = [&](std::initializer_list<int> tags, int z) {
        for (int tag : tags)
            if (modules.count(tag))
                addChild(modules[tag], z, tag);
    };

    addModules({tagWait}, 0);
    addChild(background, 100);
    addChild(field, 200, tagFieldLayer);
    addModules({tagSimpleImage, tagSimpleAnimationImage, tagAccessibleImage, tagGimicButtonOrder,
                tagGimicCodeBreak, tagGimicPazzleTile, tagGimicInteractiveButtons},
               400);
    addChild(itemList, 500, tagItemList);
    // The message window draws over a question or a shop.
    addModules({tagConfirm, tagShop, tagMessage}, 600);
    addChild(header, 800, tagHeader);
    addModules({tagAd}, 1000);
}

void Stage::loadStage()
{
    Kelo::GameEventHandler::clearEventSequence();
    if (script_)
        script_->delegate = this;

    terrain.clear();
    objects.clear();
    heroId = 0;

    floorLayerBasePosition = engine::Vec2(0.0f, getHeader()->getContentHeight() + Kelo::StageLayout::extraBand());
    // The overlays hang just below the band above the field; the gimmicks share one position.
    Kelo::GameEventModuleSimpleImage::imagePosition = overlayPicturePosition();
    Kelo::GameEventModuleSimpleAnimationImage::imagePosition = overlayPicturePosition();
    Kelo::GameEventModuleAccessibleImage::imagePosition = overlayPicturePosition();
    Kelo::GameEventModuleGimic::imagePosition = overlayPicturePosition();
    Kelo::GameEventModuleShop::bgPosition = overlayPicturePosition();
    Kelo::GameEventModuleConfirm::bgPosition = overlayConfirmPosition();

    const std::string mapFile = Kelo::StagePicture::format("stage_%d.plist", static_cast<int>(stage));
    const engine::ValueMap map = Kelo::TableFile::contentMap(mapFile);
    for (const engine::Value& row : Kelo::TableFile::list(map, "terrain"))
        for (const engine::Value& cell : row.asValueVector())
            terrain.push_back(cell.asInt());
    if (terrain.size() != static_cast<std::size_t>(Kelo::Atlas::columns * Kelo::Atlas::rows)) {
        if (!map.empty())
            engine::AssetReport::broken(mapFile, "its terrain is not 10 x 11 cells");
        showUnreadableFloor(this, mapFile);
    }
    if (const std::string table = unreadableTable(static_cast<int>(stage)); !table.empty())
        showUnreadableFloor(this, table);

    engine::Node* field = getFieldLayer();
    Kelo::SpriteCacheCenter* cache = Kelo::SpriteCacheCenter::getInstance();
    const engine::ValueVector& image = Kelo::TableFile::list(map, "image");
    for (std::size_t r = 0; r < image.size(); ++r) {
        const engine::ValueVector& row = image[r].asValueVector();
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string picture = Kelo::StagePicture::format("field_%d.png", row[c].asInt());
            engine::SpriteBatchNode* batch = cache->getOrCreateSpriteBatchNodeWithName(picture);
            engine::Sprite* tile = batch ? engine::Sprite::createWithTexture(batch->getTexture()) : nullptr;
            if (!tile) {
                engine::AssetReport::missing(picture);
                tile = Kelo::StagePicture::placeholder(Kelo::Atlas::cellSize());
            }
            tile->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            tile->setPosition(cellPosition(engine::Vec2(static_cast<float>(c), static_cast<float>(r))));
            field->addChild(tile, 200);
        }
    }

    objects = Kelo::ModelGameObject::initialObjectByStage(static_cast<int>(stage));
    // Placing a person starts its stepping, which reads the record from `objects`, so
    // the loop walks a copy while the records stay in place.
    const std::vector<GameObjectStruct> placed = objects;
    for (const GameObjectStruct& record : placed) {
        if (!record.passibility)
            setTerrainAt(record.address, 0);
        if (record.type == 1)
            putObjectWithStruct(record, field);
        else if (record.type == 2)
            putPersonWithStruct(record, field);
    }

    if (script_)
        script_->load();
}

// Input starts here, so no touch reaches the layer through this setup during the transition.
void Stage::onEnterTransitionDidFinish()
{
    SceneAbstract::onEnterTransitionDidFinish();
    active_ = true;
    setTouchMode(TouchMode::ALL_AT_ONCE);
    setTouchEnabled(true);
    if (script_ && !getChildByTag(tagNoMap))
        script_->launchOpeningEvent();
    // Reads the saved player afresh, after the opening event was launched. Flags already set mean
    // that the floor is being continued, and the card is left out.
    if (stage == 1 && Kelo::ModelPlayer::find().currentFlags == 0)
        showInstruction();
}

Kelo::StageHeader* Stage::getHeader() const
{
    return static_cast<Kelo::StageHeader*>(getChildByTag(tagHeader));
}

Kelo::StageItemList* Stage::getItemList() const
{
    return static_cast<Kelo::StageItemList*>(getChildByTag(tagItemList));
}

engine::Node* Stage::getFieldLayer() const
{
    return getChildByTag(tagFieldLayer);
}

// The cast is unchecked, so field children with tags in the object range must be sprites.
engine::Sprite* Stage::getObjectSprite(int objectId) const
{
    return static_cast<engine::Sprite*>(getFieldLayer()->getChildByTag(tagObjectStartFrom + objectId));
}

// Rows count downward while the engine's y grows upward, so y is subtracted from the screen
// height, and one more cell is taken off to reach the lower edge. With a height of 480 and a base
// y of 60, cell (2, 3) lies at x = 64, y = 480 - 60 - 96 - 32 = 292.
engine::Vec2 Stage::cellPosition(engine::Vec2 address)
{
    const float visibleHeight = Kelo::StageLayout::visibleSize().height;
    const float cell = Kelo::Atlas::cellPoints;
    return engine::Vec2(address.x * cell + floorLayerBasePosition.x,
                        visibleHeight - floorLayerBasePosition.y - address.y * cell - cell);
}

// The middle of the field's top edge, one cell above the y that cellPosition() gives for row 0.
engine::Vec2 Stage::overlayPicturePosition()
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    return engine::Vec2(visible.width * 0.5f, visible.height - floorLayerBasePosition.y);
}

// The same height, but 8 points in from the right edge.
engine::Vec2 Stage::overlayConfirmPosition()
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    return engine::Vec2(visible.width - 8.0f, visible.height - floorLayerBasePosition.y);
}

// Map and table addresses are data: one outside the grid changes no cell.
void Stage::setTerrainAt(engine::Vec2 address, int value)
{
    if (!Kelo::Atlas::isInside(address))
        return;
    const std::size_t index = static_cast<std::size_t>(Kelo::Atlas::addressToIndex(address));
    // An address inside the grid can still lie beyond the end of a terrain cut short by a bad map.
    if (index < terrain.size())
        terrain[index] = value;
}
