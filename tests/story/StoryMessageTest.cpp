#include "StoryFixture.h"

#include "scenes/StoryMessage.h"
#include "stage/MessageText.h"

#include "engine/Layer.h"

using Kelo::MessageText;
using Kelo::StoryMessage;

TEST(StoryMessageCharacters, CutsLinesIntoWholeCharacters)
{
    struct Case {
        std::string line;
        std::vector<std::string> characters;
    };
    const Case cases[] = {
        {"", {}},
        {"あいう", {"あ", "い", "う"}},
        {"コドラ：ギャフン！", {"コ", "ド", "ラ", "：", "ギ", "ャ", "フ", "ン", "！"}},
        {"aあ", {"a", "あ"}},   // a one-byte character is still one label
        {"あ\xE3\x81", {"あ"}}, // a cut-off last character is dropped
        {"\x81あ", {"あ"}},     // so is a stray continuation byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageText::charactersOf(c.line), c.characters) << c.line;
}

class StoryMessageWindow : public StoryFixture {
protected:
    void SetUp() override
    {
        StoryFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene.get());
        step();
    }

    // The scene reference is dropped before the base fixture tears down, the reverse of the order
    // in SetUp().
    void TearDown() override
    {
        scene.reset();
        StoryFixture::TearDown();
    }

    engine::Layer* open(const std::vector<std::string>& lines, float afterLast = 0.1f)
    {
        StoryMessage::Pace pace{0.1f, 0.2f, afterLast, [this] { ++blips; }};
        return StoryMessage::open(
            scene.get(), 7, 98.0f, lines, pace, [this] { ++ended; }, &labels);
    }

    // The simulated second at which each label became opaque (actions due at once run on the
    // first step, so those show at 1/60 s).
    std::vector<float> shownAt(float limit)
    {
        // -1 marks a label that has not become opaque; one that never does keeps it and fails the
        // comparison with its expected time.
        std::vector<float> shown(labels.size(), -1.0f);
        for (int frame = 1; frame <= static_cast<int>(limit * 60.0f); ++frame) {
            step();
            for (std::size_t i = 0; i < labels.size(); ++i)
                if (shown[i] < 0 && labels[i]->getOpacity() == 255)
                    shown[i] = static_cast<float>(frame) / 60.0f;
        }
        return shown;
    }

    engine::RefPtr<engine::Scene> scene;
    // Holding references keeps the labels readable even after the window has let go of them.
    std::vector<engine::RefPtr<engine::Label>> labels;
    int blips = 0;
    int ended = 0;
};

TEST_F(StoryMessageWindow, CharactersAppearByCharacterAndLineAndTheEndFollowsTheLast)
{
    open({"あいうえ", "かきく"}, 0.4f);
    // This must stop the test on a mismatch: the loop below runs over the labels and would read
    // past the seven expected times if there were more.
    ASSERT_EQ(labels.size(), 7u);
    const std::vector<float> shown = shownAt(1.5f);
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.6f, 0.7f, 0.8f};
    // The first label is expected at 0 but seen at 1/60 s, a whole frame late; the extra hundredth
    // of a frame absorbs float rounding.
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i], expected[i], 1.01f / 60.0f) << "character " << i;
    EXPECT_EQ(blips, 7);
    EXPECT_EQ(ended, 1);
}

TEST_F(StoryMessageWindow, LabelsSitTwentyPointsApartFromTheWindowsTopLeft)
{
    engine::Layer* layer = open({"あい", "う"});
    const engine::Node* window = nullptr;
    // The layer holds the labels and the window side by side, so the window is found as the child
    // that is not a label.
    for (engine::Node* child : layer->getChildren())
        if (!dynamic_cast<engine::Label*>(child))
            window = child;
    ASSERT_NE(window, nullptr);
    const engine::Rect box = window->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinY(), 98.0f);
    // y grows upwards, so ten points inside the top edge is a subtraction, and the second line
    // lies at -20. The third label starts that line and returns to the first column.
    EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(box.getMinX() + 10.0f, box.getMaxY() - 10.0f));
    EXPECT_EQ(labels[1]->getPosition(), labels[0]->getPosition() + engine::Vec2(20.0f, 0.0f));
    EXPECT_EQ(labels[2]->getPosition(), labels[0]->getPosition() + engine::Vec2(0.0f, -20.0f));
    EXPECT_EQ(labels[2]->getLocalZOrder(), 502);
}

// A message that has nothing to type, or whose last line is broken, must still end:
// the scenes that wait for it would otherwise stand still for ever.
TEST_F(StoryMessageWindow, MessagesWithoutAWholeLastCharacterStillEnd)
{
    // In order: no lines, one empty line, an empty line after a whole one, and a last line holding
    // only a cut-off character.
    const std::vector<std::vector<std::string>> cases = {{}, {""}, {"あい", ""}, {"あい", "\xE3\x81"}};
    for (const auto& lines : cases) {
        ended = 0;
        labels.clear();
        open(lines);
        seconds(1.0f);
        EXPECT_EQ(ended, 1) << lines.size() << " lines";
    }
}

TEST_F(StoryMessageWindow, MissingEntriesGiveNoLinesAndAreReported)
{
    // Key 1 is the control: without a lookup that succeeds, the empty results below would prove
    // nothing about missing entries.
    EXPECT_FALSE(StoryMessage::linesOf(StoryMessage::storyTable, 1).empty());
    EXPECT_TRUE(StoryMessage::linesOf(StoryMessage::storyTable, 99).empty());
    EXPECT_TRUE(StoryMessage::linesOf("no_such_table.plist", 1).empty());
    EXPECT_TRUE(engine::AssetReport::wasReported("message_31.plist: message 99"));
    EXPECT_TRUE(engine::AssetReport::wasReported("no_such_table.plist"));
}

TEST_F(StoryMessageWindow, EveryStoryEntryTheScenesNameHasTypableLines)
{
    std::vector<int> keys;
    for (int key = 1; key <= 12; ++key)
        keys.push_back(key);
    for (int first : {20, 30, 40})
        for (int key = first; key <= (first == 20 ? 24 : first == 30 ? 35
                                                                     : 52);
             ++key)
            keys.push_back(key);
    for (int key : keys) {
        const std::vector<std::string> lines = StoryMessage::linesOf(StoryMessage::storyTable, key);
        ASSERT_FALSE(lines.empty()) << "message " << key;
        for (const std::string& line : lines)
            EXPECT_EQ(MessageText::charactersOf(line).size() * 3, line.size()) << "message " << key << ": " << line;
    }
}
