#include "SceneFixture.h"

#include "scenes/Interval.h"
#include "scenes/SocialShare.h"
#include "scenes/StoreLinks.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <map>

namespace {

// Turns a count of steps into seconds, at 60 steps a second.
constexpr double frame = 1.0 / 60.0;

// In world coordinates, because touches are given in those and not relative to the node's parent.
engine::Vec2 centre(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

} // namespace

class IntervalTest : public SceneFixture {
protected:
    struct Timeline {
        std::vector<double> pieces; // when each label became opaque, in label order
        std::vector<std::string> texts;
        double buttons = -1; // when the menu became visible and enabled
        int blips = 0;
    };

    // Plays the interval of `floor` for two seconds, noting when things appear.
    Timeline play(unsigned int floor)
    {
        Interval* interval = open<Interval>(Interval::createScene(floor));
        Timeline seen;
        std::map<engine::Node*, double> shown;
        // Looks once after each step, so the earliest time that can be noted is one frame, about
        // 0.017 s, even for a piece that is there from the start.
        for (int frames = 1; frames <= 120; ++frames) {
            step();
            for (engine::Node* child : interval->getChildren())
                if (auto* label = dynamic_cast<engine::Label*>(child))
                    if (label->getOpacity() == 255 && !shown.count(label))
                        shown[label] = frames * frame;
            engine::Menu* menu = interval->getMenu();
            if (seen.buttons < 0 && menu->isVisible() && menu->isEnabled())
                seen.buttons = frames * frame;
        }
        // A second pass in child order is needed because the map is sorted by address, which says
        // nothing about the order of the text.
        for (engine::Node* child : interval->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                seen.texts.push_back(label->getString());
                seen.pieces.push_back(shown.count(label) ? shown[label] : -1);
            }
        for (const engine::AudioCall& call : audio->calls())
            seen.blips += call.op == "playEffect" && call.file == "se_message.mp3";
        return seen;
    }
};

TEST_F(IntervalTest, MessageTypesOutCharacterByCharacterThenShowsTheButtons)
{
    struct Case {
        unsigned int floor;
        std::vector<std::string> texts;
        std::vector<double> pieces;
        double buttons;
    };
    // Characters follow each other by 0.1 s, a new line starts 0.3 s after the last character, and
    // the buttons come 0.4 s after the last piece. For floor 5 that is 0.3 + 0.3 = 0.6 for the
    // second line and 0.8 + 0.4 = 1.2 for the buttons. Without any piece only the 0.4 s remain.
    const std::vector<Case> cases = {
        {5, {"あ", "い", "う", "え", "か", "き", "く"}, {0.0, 0.1, 0.2, 0.3, 0.6, 0.7, 0.8}, 1.2},
        // A last line that is not whole characters, an empty last line, an empty message and
        // a floor without one still lead to the buttons.
        {6, {"あ", "い", "う", "ab"}, {0.0, 0.1, 0.2, 0.5}, 0.9},
        {8, {"あ", "い"}, {0.0, 0.1}, 0.5},
        {7, {}, {}, 0.4},
        {9, {}, {}, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        restart();
        audio->clear();
        const Timeline seen = play(c.floor);
        EXPECT_EQ(seen.texts, c.texts);
        ASSERT_EQ(seen.pieces.size(), c.pieces.size());
        // One frame of the tolerance is for looking only after a step, the half is for rounding.
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_NEAR(seen.pieces[i], c.pieces[i], 1.5 * frame) << "piece " << i;
        EXPECT_NEAR(seen.buttons, c.buttons, 1.5 * frame);
        EXPECT_EQ(seen.blips, static_cast<int>(c.texts.size()));
    }
}

TEST_F(IntervalTest, PiecesStandTwentyPointsApartBelowTheBand)
{
    // Used only for the direct layout call at the end; the scenes in the loop show the message of
    // floor 6.
    engine::ValueVector lines{engine::Value("あいう"), engine::Value("えお")};
    struct Case {
        float height, top;
    };
    for (const Case& c : {Case{480, 460}, Case{568, 484}}) {
        SCOPED_TRACE(c.height);
        restart();
        // Has to come before the scene is created, because the positions are read straight after
        // opening, without a step.
        useDesignHeight(c.height);
        Interval* interval = open<Interval>(Interval::createScene(6));
        std::vector<engine::Vec2> positions;
        for (engine::Node* child : interval->getChildren())
            if (dynamic_cast<engine::Label*>(child))
                positions.push_back(child->getPosition());
        EXPECT_EQ(positions, (std::vector<engine::Vec2>{{10, c.top}, {30, c.top}, {50, c.top}, {10, c.top - 20}}));
    }
    const std::vector<Interval::Piece> pieces = Interval::layoutMessage(lines, 100);
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[4].text, "お");
    // Second character of the second line: one step right of 10 gives 30, one line below 100 gives
    // 80.
    EXPECT_EQ(pieces[4].position, engine::Vec2(30, 80));
}

// The tower beside the stairs is the one of the floor just cleared (the scene learns the floor
// after the layer is made), and floors outside the tower show its nearest end.
TEST_F(IntervalTest, TheTowerShowsTheFloorsCleared)
{
    struct Case {
        unsigned int floor;
        const char* picture;
    };
    for (const Case& c : {Case{1, "interval_tower_1.png"}, Case{15, "interval_tower_15.png"}, Case{30, "interval_tower_30.png"},
                          Case{0, "interval_tower_1.png"}, Case{31, "interval_tower_30.png"}}) {
        SCOPED_TRACE(c.floor);
        restart();
        Interval* interval = open<Interval>(Interval::createScene(c.floor));
        auto* tower = dynamic_cast<engine::Sprite*>(interval->getChildByTag(Interval::tagClimb));
        ASSERT_NE(tower, nullptr);
        ASSERT_NE(tower->getTexture(), nullptr);
        const std::string path = tower->getTexture()->getPath();
        EXPECT_EQ(path.substr(path.rfind('/') + 1), c.picture);
    }
}

TEST_F(IntervalTest, NextWaitsForTheButtons)
{
    savePlayer(5, 4, 0b1010, 30);
    Interval* interval = open<Interval>(Interval::createScene(5));
    engine::MenuItem* next = nullptr;
    // The share buttons carry tags, so the item without one is the next button.
    for (engine::Node* child : interval->getMenu()->getChildren())
        if (child->getTag() == engine::Node::INVALID_TAG)
            next = static_cast<engine::MenuItem*>(child);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->getBoundingBox().getMinY(), 58);
    // The buttons of floor 5 come at 1.2 s. A tap at 0.5 s must do nothing, and the 1.1 s after it
    // bring the clock to 1.6 s, when the same tap works.
    stepSeconds(0.5);
    tap(centre(next));
    stepSeconds(1.1);
    EXPECT_EQ(Kelo::ModelPlayer::find().currentStage, 5);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"Interval"}));

    tap(centre(next));
    stepSeconds(1.1);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"Interval", "Stage 6"}));
}

TEST_F(IntervalTest, NextSavesTheFollowingFloorAndKeepsAHigherRecord)
{
    struct Case {
        int completedBefore, completedAfter;
    };
    // The record becomes the larger of the old value and the floor just finished: 12 stays 12, 4
    // rises to 5, and 5 stays.
    for (const Case& c : {Case{12, 12}, Case{4, 5}, Case{5, 5}}) {
        SCOPED_TRACE(c.completedBefore);
        restart();
        events.clear();
        savePlayer(5, c.completedBefore, 0b1011, 120);
        const Kelo::PlayerStruct before = Kelo::ModelPlayer::find();
        Interval* interval = open<Interval>(Interval::createScene(5));
        // Marks where the events of the call below begin, so the save made while setting up is not
        // taken for the one under test.
        const std::size_t eventsBefore = events.size();
        interval->goNext(nullptr);

        // The row the interval wrote; the next floor's own opening may set its gold afterwards.
        const auto saved = std::find_if(events.begin() + eventsBefore, events.end(),
                                        [](const TraceEvent& event) { return event.kind == "save"; });
        ASSERT_NE(saved, events.end());
        const engine::ValueMap& after = saved->fields.at("player").asValueMap();
        EXPECT_EQ(after.at("currentStage").asInt(), 6);
        EXPECT_EQ(after.at("completedStages").asInt(), c.completedAfter);
        // The flags belong to the floor left behind: they were 0b1011 before, so zero proves a
        // reset, while gold, name and creation date are carried over.
        EXPECT_EQ(after.at("currentFlags").asInt(), 0);
        EXPECT_EQ(after.at("gold").asInt(), 120);
        EXPECT_EQ(after.at("name").asString(), before.name);
        EXPECT_EQ(after.at("createdAt").asString(), before.createdAt);
        EXPECT_EQ(osCalls("gameCenterAchievementSubmit"),
                  (std::vector<engine::ValueVector>{{engine::Value("clear5"), engine::Value(100.0)}}));
        // At 0.9 s the fade is still running and at 1.1 s it is over, which pins its length to
        // about one second.
        stepSeconds(0.9);
        EXPECT_NE(runningFade(), nullptr);
        stepSeconds(0.2);
        EXPECT_EQ(scenes(), (std::vector<std::string>{"Interval", "Stage 6"}));
    }
}

TEST_F(IntervalTest, SharesNameTheIntervalAndJoinTheLinkForLine)
{
    Interval* interval = open<Interval>(Interval::createScene(5));
    stepSeconds(1.3);
    const std::string link = Kelo::StoreLinks::game();
    struct Case {
        int tag;
        const char* call;
        const char* event;
    };
    for (const Case& c : {Case{Interval::tagTwitter, "navigateToTwitter", "interval/twitter"},
                          Case{Interval::tagLine, "navigateToLine", "interval/line"},
                          Case{Interval::tagFacebook, "navigateToFacebook", "interval/facebook"}}) {
        SCOPED_TRACE(c.event);
        events.clear();
        // The same seed is set twice: once to work out which of the four texts will be drawn, and
        // again so the button draws the same one. The handler's first draw must be the one for the
        // text, or the two no longer agree.
        engine::Random::seed(7);
        const std::string text = Kelo::SocialShare::text(engine::Random::next() % 4);
        engine::Random::seed(7);
        tap(centre(interval->getMenu()->getChildByTag(c.tag)));
        EXPECT_EQ(osCalls("sendFlurryEvent"), (std::vector<engine::ValueVector>{{engine::Value(c.event)}}));
        // LINE gets a single argument with text and link joined by a blank; the other two get them
        // as separate arguments.
        const engine::ValueVector expected = c.tag == Interval::tagLine
                                                 ? engine::ValueVector{engine::Value(text + " " + link)}
                                                 : engine::ValueVector{engine::Value(text), engine::Value(link)};
        EXPECT_EQ(osCalls(c.call), (std::vector<engine::ValueVector>{expected}));
    }
}
