// The message window: typewriter timing and layout, taps, the arrow, the save message,
// and text that breaks the rules.

#include "ModuleFixture.h"

#include "engine/Label.h"
#include "engine/Trace.h"
#include "modules/GameEventModuleMessage.h"

using Kelo::GameEventModuleMessage;

// Puts a message window into the fixture's scene with the fixture's script as its delegate. The
// helpers read the state of the window from its labels, one for each character.
class MessageTest : public ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        window = GameEventModuleMessage::create();
        // The window reports its end through the delegate, so this is set before a message is
        // shown; the tests count those reports in script.advances.
        window->delegate = &script;
        scene->addChild(window.get(), 0, 10);
    }

    // Calls the touch handler directly and so goes past the dispatching of touches: the handler
    // itself has to turn away a tap that comes too early.
    void tap() { window->onTouchesBegan({}, nullptr); }

    // Joins the labels whether or not they have appeared yet, so it gives the full message while
    // the window is still typing.
    std::string typed() const
    {
        std::string text;
        for (engine::Label* label : window->labels) {
            text += label->getString();
        }
        return text;
    }

    // Counts the labels at full opacity. A character still to be typed already has its label but
    // adds 0 here.
    int visibleLabels() const
    {
        int count = 0;
        for (engine::Label* label : window->labels) {
            count += label->getOpacity() == 255;
        }
        return count;
    }

    bool arrowShown() const { return window->getChildByTag(GameEventModuleMessage::tagPrompt)->isVisible(); }

    engine::RefPtr<GameEventModuleMessage> window;
};

TEST_F(MessageTest, StartsHiddenAndClosedEvenOnceInTheScene)
{
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isOpen);
    EXPECT_FALSE(window->isTouchEnabled());
}

TEST_F(MessageTest, TwoLinesOfFiveAndThreeTypeOutInThreeHundredFiftyMilliseconds)
{
    window->show(1, 1);
    ASSERT_EQ(window->labels.size(), 8u);
    for (std::size_t i = 0; i < window->labels.size(); ++i) {
        EXPECT_EQ(window->labels[i]->getLocalZOrder(), 500 + static_cast<int>(i));
    }
    const engine::Vec2 first = window->labels[0]->getPosition();
    const engine::Node* bg = window->getChildByTag(GameEventModuleMessage::tagBg);
    EXPECT_FLOAT_EQ(first.x, bg->getBoundingBox().getMinX() + 10) << "10 points inside the window's top-left corner";
    EXPECT_FLOAT_EQ(first.y, bg->getBoundingBox().getMaxY() - 10);
    EXPECT_FLOAT_EQ(bg->getContentSize().width, 300) << "the fixture picture's size";
    const engine::Vec2 secondLine = window->labels[5]->getPosition();
    EXPECT_FLOAT_EQ(secondLine.x, first.x) << "line 2 starts at the left edge";
    EXPECT_FLOAT_EQ(secondLine.y, first.y - 20);
    EXPECT_FLOAT_EQ(window->labels[1]->getPosition().x, first.x + 20);

    step(20); // 0.333 s: the eighth character is still to come
    EXPECT_TRUE(window->isTyping);
    EXPECT_EQ(visibleLabels(), 7);
    step(2); // past 0.35 s
    EXPECT_FALSE(window->isTyping);
    EXPECT_EQ(visibleLabels(), 8);
    EXPECT_EQ(blips(), 8);
    EXPECT_EQ(script.advances, 0) << "a complete message waits for its tap";
}

TEST_F(MessageTest, TapWhileTypingShowsEverythingAndSilencesTheRest)
{
    window->show(1, 1);
    step(4);
    const int heard = blips();
    ASSERT_LT(heard, 8);
    tap();
    EXPECT_FALSE(window->isTyping);
    EXPECT_EQ(visibleLabels(), 8);
    step(60);
    EXPECT_EQ(blips(), heard);

    tap(); // closes
    tap(); // a second tap while closing changes nothing
    EXPECT_TRUE(window->labels.empty());
    EXPECT_EQ(script.advances, 0);
    step(2);
    EXPECT_EQ(script.advances, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isOpen);
}

TEST_F(MessageTest, TapsBeforeTheWindowHasOpenedAreIgnored)
{
    // Typing starts inside show, while the window counts as open from the next tick; a tap in
    // between must not skip the text.
    window->show(1, 2);
    tap();
    EXPECT_TRUE(window->isTyping);
    step();
    EXPECT_TRUE(window->isOpen);
}

TEST_F(MessageTest, ArrowShowsOnlyWhenAnotherMessageFollows)
{
    struct Case {
        int nextEventType;
        bool arrow;
    };
    // The arrow depends on the type of the next event: 9 brings it up, 10 and 0 do not. It stays
    // hidden during typing, hence one check before the ten ticks and one after.
    for (const Case c : {Case{9, true}, Case{10, false}, Case{0, false}}) {
        SCOPED_TRACE(c.nextEventType);
        script.nextEventType = c.nextEventType;
        window->show(1, 2);
        EXPECT_FALSE(arrowShown());
        step(10);
        EXPECT_EQ(arrowShown(), c.arrow);
        // Closing the message lets the next case start from a closed window.
        tap();
        step(2);
    }
}

TEST_F(MessageTest, SaveMessageTypesItsTwoLinesAndCompletesAtTheEnd)
{
    window->showSave();
    EXPECT_EQ(typed(), "セーブしました。タイトルに　もどりますか？");
    ASSERT_EQ(window->labels.size(), 21u);
    EXPECT_FLOAT_EQ(window->labels[8]->getPosition().y, window->labels[0]->getPosition().y - 20);
    step(59); // the 21st character appears at 1.0 s
    EXPECT_TRUE(window->isTyping);
    step(2);
    EXPECT_FALSE(window->isTyping);
}

TEST_F(MessageTest, AnnouncesWhatItOpens)
{
    std::vector<std::string> seen;
    engine::Trace::setSink([&](const std::string& kind, const engine::ValueMap& fields) {
        if (kind == "message") {
            seen.push_back("message " + fields.at("floor").asString() + " " + fields.at("id").asString() + " " +
                           std::to_string(fields.at("lines").asValueVector().size()));
        } else if (kind == "overlay") {
            seen.push_back("overlay " + fields.at("module").asString() + " " + fields.at("id").asString());
        }
    });
    window->show(1, 1);
    window->showSave();
    // The sink holds a reference to seen, so it has to be removed before the test returns.
    engine::Trace::setSink(nullptr);
    // The message is announced before its overlay. The save text goes by floor 0 and id 0, and
    // both messages have two lines.
    EXPECT_EQ(seen, (std::vector<std::string>{"message 1 1 2", "overlay Message 1", "message 0 0 2", "overlay Message 0"}));
}

TEST_F(MessageTest, BrokenTextNeverLeavesThePlayerStuck)
{
    struct Case {
        const char* name;
        int floor;
        int id;
        const char* typed;  // what the window shows
        const char* report; // the one missing-asset report
    };
    const Case cases[] = {
        {"no such file", 9, 1, "", "message_9.plist"},
        {"no such message", 1, 77, "", "message_1.plist: message 77"},
        {"a line of other characters", 1, 3, "あいabc", "message_1.plist: message 3 line 1 breaks the 3-byte character rule"},
        {"an empty last line", 1, 4, "あい", "message_1.plist: message 4 ends with an empty line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AssetReport::reset();
        script.advances = 0;
        window->show(c.floor, c.id);
        EXPECT_EQ(typed(), c.typed);
        EXPECT_TRUE(engine::AssetReport::wasReported(c.report));
        step(30);
        EXPECT_FALSE(window->isTyping) << "the message completes with what it has";
        tap();
        step(2);
        EXPECT_EQ(script.advances, 1);
    }
}
