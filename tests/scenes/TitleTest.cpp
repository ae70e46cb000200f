#include "SceneFixture.h"
#include "platform/LoopbackHttpServer.h"
#include "common/ForeignLock.h"

#include "data/Sqlite.h"
#include "scenes/Prologue.h"
#include "scenes/SocialShare.h"
#include "scenes/StoreLinks.h"
#include "scenes/Title.h"
#include "stage/Instruction.h"
#include "stage/Stage.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <iterator>
#include <thread>

namespace {

// The menu item whose unpressed picture is `file`, or nullptr.
engine::MenuItem* itemShowing(engine::Menu* menu, const std::string& file)
{
    // The texture's path is compared by its ending, so the folder the picture came from does not
    // matter. The size check comes first because the subtraction would wrap round for a path
    // shorter than the file name.
    for (engine::Node* child : menu->getChildren())
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child))
            if (auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage()))
                if (picture->getTexture() && picture->getTexture()->getPath().size() >= file.size() &&
                    picture->getTexture()->getPath().compare(picture->getTexture()->getPath().size() - file.size(),
                                                             file.size(), file) == 0)
                    return item;
    return nullptr;
}

// The middle is taken in the node's own space and converted to world space, so the result can go
// straight to tap() however deep the node sits in its menu.
engine::Vec2 centre(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

int instructionCards(const engine::Node* title)
{
    int cards = 0;
    for (engine::Node* child : title->getChildren())
        cards += dynamic_cast<Kelo::Instruction*>(child) != nullptr;
    return cards;
}

} // namespace

class TitleTest : public SceneFixture {
protected:
    Title* openTitle() { return open<Title>(Title::createScene()); }
};

TEST_F(TitleTest, FirstRunSendsTheInstallLogThenTheAccessLogAndLaterRunsOnlyTheAccessLog)
{
    LoopbackHttpServer server(LoopbackHttpServer::Answer::OK);
    // Set before the title opens, as opening it sends the logs. The restart below resets only the
    // director, so the host stays in force for the second start.
    Kelo::LogSender::setHost(server.host());

    openTitle();
    ASSERT_TRUE(server.waitForRequests(2, std::chrono::seconds(10)));
    const Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    // The new row has floor 0, which the title treats as a new game, and already has the creation
    // time the access log reports.
    EXPECT_EQ(player.currentStage, 0);
    EXPECT_FALSE(player.createdAt.empty());
    std::vector<std::string> lines = server.requestLines();
    ASSERT_EQ(lines.size(), 2u);
    // The id is the one the fixture gives to DeviceInfo in SetUp.
    EXPECT_EQ(lines[0].rfind("GET /vortalis/install?source=new&id=0f8e-42&device=SP_Android_Native&", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("GET /vortalis/access?install=" + Kelo::ModelPlayer::createdAtUrlEncodedCString(player) + "&", 0), 0u)
        << lines[1];
    EXPECT_EQ(Kelo::Sqlite::getInstance()->select("SELECT id FROM players", {}).size(), 1u);

    // The next start of the game finds the save data and only reports the visit.
    restart();
    openTitle();
    ASSERT_TRUE(server.waitForRequests(3, std::chrono::seconds(10)));
    lines = server.requestLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind("GET /vortalis/access?install=", 0), 0u) << lines[2];
    EXPECT_EQ(Kelo::Sqlite::getInstance()->select("SELECT id FROM players", {}).size(), 1u);
}

TEST_F(TitleTest, LayoutFollowsTheDesignHeight)
{
    struct Case {
        float height;
        // Worked upwards for 480: 54 + 36 + 4 = 94, then 94 + 48 + 4 = 146, then 146 + 40 + 4 =
        // 190, with the logo at 480 - 6 = 474. For 568 the gap of 8 gives 98, 154 and 202; the
        // logo is at 494, which is 64 below the margin of 10, on the layout that has the icon
        // strip.
        float logoTop, instructionY, floorY, continueY;
        bool iconStrip;
    };
    // Ad wall 36 high at 54, square buttons 48, wide ones 40; margin and gap 6/4 or 10/8.
    const std::vector<Case> cases = {
        {480, 474, 94, 146, 190, false},
        {568, 494, 98, 154, 202, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        restart();
        events.clear();
        useDesignHeight(c.height);
        // Saved before the title opens, because floor 7 is what brings out the Continue and floor
        // select buttons looked up below.
        savePlayer(7);
        Title* title = openTitle();
        engine::Menu* menu = title->getMenu();
        ASSERT_NE(menu, nullptr);

        engine::MenuItem* wall = itemShowing(menu, "title_button_inbox_off.png");
        engine::MenuItem* howTo = itemShowing(menu, "title_button_instruction_off.png");
        engine::MenuItem* floors = itemShowing(menu, "title_button_floor_off.png");
        engine::MenuItem* proceed = itemShowing(menu, "title_button_continue_off.png");
        ASSERT_TRUE(wall && howTo && floors && proceed);
        EXPECT_FLOAT_EQ(wall->getBoundingBox().getMinY(), 54);
        EXPECT_FLOAT_EQ(howTo->getBoundingBox().getMinY(), c.instructionY);
        EXPECT_FLOAT_EQ(floors->getBoundingBox().getMinY(), c.floorY);
        EXPECT_FLOAT_EQ(proceed->getBoundingBox().getMinY(), c.continueY);
        EXPECT_FLOAT_EQ(howTo->getPositionX(), 64);
        // 64 and 256 are the same distance from the two edges of the 320-point width.
        EXPECT_FLOAT_EQ(menu->getChildByTag(Title::tagLine)->getPositionX(), 256);

        // The promotions stand 8 points either side of the ad wall.
        EXPECT_FLOAT_EQ(menu->getChildByTag(Title::tagBrasq)->getBoundingBox().getMaxX(), wall->getBoundingBox().getMinX() - 8);
        EXPECT_FLOAT_EQ(menu->getChildByTag(Title::tagFennick)->getBoundingBox().getMinX(), wall->getBoundingBox().getMaxX() + 8);

        // A top of -1 matches no case, so a missing logo fails the comparison.
        float logoTop = -1;
        bool iconStrip = false;
        for (engine::Node* child : title->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                const std::string path = sprite->getTexture() ? sprite->getTexture()->getPath() : "";
                if (path.find("title_logo.png") != std::string::npos)
                    logoTop = sprite->getBoundingBox().getMaxY();
                iconStrip |= path.find("shared_icon_bg.png") != std::string::npos;
            }
        EXPECT_FLOAT_EQ(logoTop, c.logoTop);
        EXPECT_EQ(iconStrip, c.iconStrip);
        EXPECT_EQ(osCalls("showIconsOnTop").size(), c.iconStrip ? 1u : 0u);
        EXPECT_EQ(osCalls("showBannerOnBottom"), (std::vector<engine::ValueVector>{{engine::Value(2)}}));
    }
}

TEST_F(TitleTest, StartOrContinueFollowsTheSavedFloor)
{
    struct Case {
        int currentStage;
        const char* button;
        bool floorSelect;
        std::string next;
    };
    // Floor 0 counts as a new game even though a player row exists: it offers Start, hides the
    // floor select and goes to the prologue.
    const std::vector<Case> cases = {
        {0, "title_button_start_off.png", false, "Prologue"},
        {7, "title_button_continue_off.png", true, "Stage 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentStage);
        restart();
        events.clear();
        audio->clear();
        savePlayer(c.currentStage);
        Title* title = openTitle();
        engine::Menu* menu = title->getMenu();
        engine::MenuItem* proceed = itemShowing(menu, c.button);
        ASSERT_NE(proceed, nullptr);
        EXPECT_EQ(itemShowing(menu, "title_button_floor_off.png") != nullptr, c.floorSelect);

        tap(centre(proceed));
        // Disabled as soon as the tap is handled, so another tap during the fade cannot start a
        // second scene change.
        EXPECT_FALSE(menu->isEnabled());
        stepSeconds(1.1);
        EXPECT_EQ(scenes(), (std::vector<std::string>{"Title", c.next}));
        bool selectSound = false;
        for (const engine::AudioCall& call : audio->calls())
            selectSound |= call.op == "playEffect" && call.file == "se_title_select.mp3" && call.gain == 1.0f;
        EXPECT_TRUE(selectSound);
    }
}

TEST_F(TitleTest, FloorSelectKeepsTheMusicAndTheMenu)
{
    savePlayer(3, 2);
    Title* title = openTitle();
    // Cleared after the title has opened, so the loop at the end sees just the calls made from the
    // tap onwards.
    audio->clear();
    tap(centre(itemShowing(title->getMenu(), "title_button_floor_off.png")));
    // Unlike Start and Continue, this button leaves the menu enabled while the scene changes.
    EXPECT_TRUE(title->getMenu()->isEnabled());
    stepSeconds(1.1);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"Title", "FloorSelect"}));
    for (const engine::AudioCall& call : audio->calls())
        EXPECT_NE(call.op, "stopBackgroundMusic");
}

TEST_F(TitleTest, HowToPlayDisablesTheMenuUntilTheCardIsDismissed)
{
    Title* title = openTitle();
    engine::MenuItem* howTo = itemShowing(title->getMenu(), "title_button_instruction_off.png");
    tap(centre(howTo));
    EXPECT_FALSE(title->getMenu()->isEnabled());
    // The second tap lands on the same spot while the menu is disabled, so it must not add another
    // card.
    tap(centre(howTo));
    ASSERT_EQ(instructionCards(title), 1);

    for (engine::Node* child : title->getChildren())
        if (auto* card = dynamic_cast<Kelo::Instruction*>(child))
            card->dismiss(nullptr);
    // The result is checked after one more frame, once the director has run with the card
    // dismissed.
    step();
    EXPECT_TRUE(title->getMenu()->isEnabled());
    EXPECT_EQ(instructionCards(title), 0);
}

TEST_F(TitleTest, SharesPickATextAtRandomWithTheStoreLink)
{
    const std::string link = Kelo::StoreLinks::game();
    struct Case {
        int tag;
        const char* call;
        const char* event;
    };
    const std::vector<Case> cases = {
        {Title::tagTwitter, "navigateToTwitter", "title/twitter"},
        {Title::tagFacebook, "navigateToFacebook", "title/facebook"},
        {Title::tagLine, "navigateToLine", "title/line"},
    };
    Title* title = openTitle();
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.call);
            events.clear();
            // The expected text is worked out by making the same draw in advance: seed, take
            // next() % 4, then seed again so that the tap draws the same number. This holds as
            // long as the title's choice is the first draw after seeding, so another draw placed
            // before it would break the test.
            engine::Random::seed(seed);
            const std::string text = Kelo::SocialShare::text(engine::Random::next() % 4);
            engine::Random::seed(seed);
            tap(centre(title->getMenu()->getChildByTag(c.tag)));

            EXPECT_EQ(osCalls("sendFlurryEvent"), (std::vector<engine::ValueVector>{{engine::Value(c.event)}}));
            const std::vector<engine::ValueVector> calls = osCalls(c.call);
            ASSERT_EQ(calls.size(), 1u);
            // LINE gets one string with the text, a space and the link; the other two get text and
            // link as separate arguments.
            if (c.tag == Title::tagLine)
                EXPECT_EQ(calls[0], (engine::ValueVector{engine::Value(text + " " + link)}));
            else
                EXPECT_EQ(calls[0], (engine::ValueVector{engine::Value(text), engine::Value(link)}));
        }
}

TEST_F(TitleTest, AdWallAndPromotedApps)
{
    Title* title = openTitle();
    engine::Menu* menu = title->getMenu();
    struct Case {
        engine::Node* button;
        const char* event;
        const char* call;
        engine::ValueVector args;
    };
    // The buttons are looked up once and used for each case, which works because none of these
    // taps leaves the title.
    const std::vector<Case> cases = {
        {itemShowing(menu, "title_button_inbox_off.png"), "title/inbox", "showWall", {engine::Value(2)}},
        {menu->getChildByTag(Title::tagBrasq), "title/icon/1", "openUrl", {engine::Value(Kelo::StoreLinks::firstPromotedApp())}},
        {menu->getChildByTag(Title::tagFennick), "title/icon/2", "openUrl", {engine::Value(Kelo::StoreLinks::secondPromotedApp())}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        events.clear();
        tap(centre(c.button));
        EXPECT_EQ(osCalls("sendFlurryEvent"), (std::vector<engine::ValueVector>{{engine::Value(c.event)}}));
        EXPECT_EQ(osCalls(c.call), (std::vector<engine::ValueVector>{c.args}));
    }
    // One side is made a std::string so that the characters are compared and not two pointers.
    EXPECT_NE(std::string(Kelo::StoreLinks::firstPromotedApp()), Kelo::StoreLinks::secondPromotedApp());
}

TEST_F(TitleTest, AdsWaitForTheEntryTransition)
{
    savePlayer(0);
    // The title needs a running scene to fade from, so that its entry is a transition and not an
    // immediate start.
    open<Prologue>(Prologue::createScene());
    events.clear();
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, Title::createScene()));
    // At 0.9 s the one-second fade is still playing and no banner may be asked for. At 1.1 s it is
    // over, and the request must have been made exactly once.
    stepSeconds(0.9);
    EXPECT_TRUE(osCalls("showBannerOnBottom").empty());
    stepSeconds(0.2);
    EXPECT_EQ(osCalls("showBannerOnBottom").size(), 1u);
}

TEST_F(TitleTest, BackKeyAsksForTheExitAdAndStays)
{
    openTitle();
    engine::Director::getInstance()->queueKeyReleased(engine::KeyCode::BACK);
    // The key is only queued above; the main loop has to run before the title can receive it.
    step(2);
    EXPECT_EQ(osCalls("onBackButtonPressed").size(), 1u);
    EXPECT_NE(running<Title>(), nullptr);
}

// A save that cannot be read (locked past the wait, or damaged) is not a new game: Start
// would lead through the prologue to floor 1 and write over the real progress.
TEST_F(TitleTest, AnUnreadableSaveOffersContinueAndLeadsNowhere)
{
    const std::string path = Kelo::Sqlite::getInstance()->dbPath();
    const std::string damaged(4096, '\x5a');
    // The stream is a temporary that closes at the end of the statement, so all 4096 bytes are on
    // disk before the title opens the file.
    std::ofstream(path, std::ios::binary) << damaged;

    Title* title = openTitle();
    engine::Menu* menu = title->getMenu();
    engine::MenuItem* proceed = itemShowing(menu, "title_button_continue_off.png");
    ASSERT_NE(proceed, nullptr);
    // Continue is shown without a floor select, and a notice is added to the title.
    EXPECT_EQ(itemShowing(menu, "title_button_floor_off.png"), nullptr);
    EXPECT_NE(title->getChildByTag(Title::tagNotice), nullptr);

    tap(centre(proceed));
    stepSeconds(1.1);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"Title"}));
    // The failed Continue must leave the menu usable, since the player stays on this scene.
    EXPECT_TRUE(menu->isEnabled());
    std::ifstream file(path, std::ios::binary);
    // Compared byte for byte, so neither opening the title nor the tap may have written to the
    // damaged file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), damaged);
}

// A saved floor the game does not have resumes on the floor after the highest one cleared.
TEST_F(TitleTest, ContinueFromAFloorThatDoesNotExist)
{
    const struct {
        int currentStage;
        int completedStages;
        int resumed;
    } cases[] = {{999, 11, 12}, {-3, 0, 1}, {32, 30, 30}, {-5, std::numeric_limits<int>::max(), 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currentStage);
        restart();
        events.clear();
        savePlayer(c.currentStage, c.completedStages);
        Title* title = openTitle();
        engine::MenuItem* proceed = itemShowing(title->getMenu(), "title_button_continue_off.png");
        ASSERT_NE(proceed, nullptr);
        tap(centre(proceed));
        stepSeconds(1.1);
        EXPECT_EQ(scenes(), (std::vector<std::string>{"Title", "Stage " + std::to_string(c.resumed)}));
        EXPECT_EQ(Kelo::ModelPlayer::find().currentStage, c.resumed);
    }
}

// Another program holding the save neither freezes the title nor Continue: each says it
// waits, in well under a frame, and goes on once the lock is gone.
TEST_F(TitleTest, ASaveLockedByAnotherProgramIsWaitedForWithoutFreezing)
{
    using Clock = std::chrono::steady_clock;
    const auto oneFrame = std::chrono::milliseconds(16);
    auto stepUntil = [](const std::function<bool()>& done) {
        for (auto end = Clock::now() + std::chrono::seconds(5); !done() && Clock::now() < end;) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    savePlayer(7, 6);
    const struct {
        const char* when;
        bool atLaunch;
    } cases[] = {{"at launch", true}, {"at Continue", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        restart();
        Title* title = nullptr;
        if (!c.atLaunch)
            title = openTitle();
        const ForeignLock lock(std::chrono::milliseconds(600));
        ASSERT_TRUE(lock.locked());
        const auto before = Clock::now();
        if (c.atLaunch)
            title = openTitle();
        else
            tap(centre(itemShowing(title->getMenu(), "title_button_continue_off.png")));
        step();
        EXPECT_LT(Clock::now() - before, oneFrame);
        EXPECT_NE(title->getChildByTag(Title::tagWaiting), nullptr);
        if (c.atLaunch) {
            EXPECT_EQ(title->getMenu(), nullptr);
            ASSERT_TRUE(stepUntil([&] { return title->getMenu() != nullptr; }));
            EXPECT_NE(itemShowing(title->getMenu(), "title_button_continue_off.png"), nullptr);
            EXPECT_EQ(title->getChildByTag(Title::tagWaiting), nullptr);
        } else {
            ASSERT_TRUE(stepUntil([&] { return title->getChildByTag(Title::tagWaiting) == nullptr; }));
            stepSeconds(1.1);
            EXPECT_EQ(scenes().back(), "Stage 7");
        }
    }
}

// Where no save can be made at all, no start made the player row, so none reports an install.
TEST_F(TitleTest, StartsThatCannotMakeTheSaveSendNoInstallLog)
{
    LoopbackHttpServer server(LoopbackHttpServer::Answer::OK);
    Kelo::LogSender::setHost(server.host());
    // A directory standing at the database's path keeps SQLite from creating or opening a file
    // there.
    std::filesystem::create_directory(Kelo::Sqlite::getInstance()->dbPath());

    openTitle();
    restart();
    openTitle();
    ASSERT_TRUE(server.waitForRequests(2, std::chrono::seconds(10)));
    // Two requests have arrived by now; the pause gives an unwanted install log time to arrive
    // too, before the list is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (const std::string& line : server.requestLines())
        EXPECT_EQ(line.rfind("GET /vortalis/access?", 0), 0u) << line;
}
