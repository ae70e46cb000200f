#include "engine/AudioEngine.h"
#include "engine/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "TraceCapture.h"

using namespace engine;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { audio().setBackend(backend); }
    void TearDown() override
    {
        // The recorder is detached first, so the two volume resets are not forwarded to it.
        audio().setBackend(nullptr);
        audio().setBackgroundMusicVolume(1.0f);
        audio().setEffectsVolume(1.0f);
    }
    static AudioEngine& audio() { return AudioEngine::getInstance(); }

    std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
};

} // namespace

TEST_F(AudioEngineTest, EverySoundCallIsTracedAndForwarded)
{
    TraceCapture trace;
    audio().preloadBackgroundMusic("bgm_title.mp3");
    audio().preloadEffect("se_clear.mp3");
    audio().playBackgroundMusic("bgm_title.mp3", true);
    unsigned id = audio().playEffect("se_message.mp3");
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    audio().stopBackgroundMusic();

    struct Expected {
        const char* op;
        const char* file;
        int loop; // -1: no loop field
    };
    const Expected expected[] = {
        {"preload", "bgm_title.mp3", -1},
        {"preload", "se_clear.mp3", -1},
        {"bgm-play", "bgm_title.mp3", 1},
        {"effect", "se_message.mp3", 0},
        {"bgm-pause", nullptr, -1},
        {"bgm-resume", nullptr, -1},
        {"bgm-stop", nullptr, -1},
    };
    ASSERT_EQ(trace.events.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].op);
        const auto& [kind, fields] = trace.events[i];
        EXPECT_EQ(kind, "sound");
        EXPECT_EQ(fields.at("op").asString(), expected[i].op);
        EXPECT_EQ(fields.count("file"), expected[i].file ? 1u : 0u);
        if (expected[i].file) {
            EXPECT_EQ(fields.at("file").asString(), expected[i].file);
        }
        EXPECT_EQ(fields.count("loop"), expected[i].loop < 0 ? 0u : 1u);
        if (expected[i].loop >= 0) {
            EXPECT_EQ(fields.at("loop"), Value(expected[i].loop == 1));
        }
    }

    EXPECT_EQ(backend->ops(), (std::vector<std::string>{"preloadBackgroundMusic", "preloadEffect",
                                                        "playBackgroundMusic", "playEffect", "pauseBackgroundMusic",
                                                        "resumeBackgroundMusic", "stopBackgroundMusic"}));
    const AudioCall& effect = backend->calls()[3];
    EXPECT_EQ(effect.id, id);
    EXPECT_FALSE(effect.loop);
    EXPECT_FLOAT_EQ(effect.pitch, 1.0f); // the defaults a plain "play once" uses
    EXPECT_FLOAT_EQ(effect.pan, 0.0f);
    EXPECT_FLOAT_EQ(effect.gain, 1.0f);
}

TEST_F(AudioEngineTest, EffectControlsReachTheBackendUntraced)
{
    TraceCapture trace;
    unsigned id = audio().playEffect("se_open.mp3", true, 0.5f, -1.0f, 0.25f);
    audio().pauseEffect(id);
    audio().resumeEffect(id);
    audio().stopEffect(id);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().stopAllEffects();
    audio().unloadEffect("se_open.mp3");
    EXPECT_EQ(trace.events.size(), 1u);
    EXPECT_EQ(backend->ops(), (std::vector<std::string>{"playEffect", "pauseEffect", "resumeEffect", "stopEffect",
                                                        "pauseAllEffects", "resumeAllEffects", "stopAllEffects",
                                                        "unloadEffect"}));
    EXPECT_EQ(backend->calls()[3].id, id);
    EXPECT_FLOAT_EQ(backend->calls()[0].gain, 0.25f);
}

TEST_F(AudioEngineTest, VolumesAreKeptAndClamped)
{
    struct Case {
        float set;
        float kept;
    };
    const Case cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {-0.01f, 0.0f}, {1.5f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        audio().setBackgroundMusicVolume(c.set);
        audio().setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.kept);
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c.kept);
        EXPECT_FLOAT_EQ(backend->calls().back().volume, c.kept);
    }

    // A fade lowering the volume by 0.01 from 0.5 reaches zero and stays there.
    audio().setBackgroundMusicVolume(0.5f);
    int steps = 0;
    while (audio().getBackgroundMusicVolume() > 0 && steps < 100) {
        audio().setBackgroundMusicVolume(audio().getBackgroundMusicVolume() - 0.01f);
        ++steps;
    }
    EXPECT_LE(steps, 51);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
}

TEST_F(AudioEngineTest, MusicPlayingStateComesFromTheBackend)
{
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().playBackgroundMusic("bgm_boss.mp3", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic(true);
    audio().resumeBackgroundMusic(); // nothing paused, nothing resumes
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, WithoutABackendEverythingIsSilentAndSafe)
{
    audio().setBackend(nullptr);
    TraceCapture trace;
    audio().playBackgroundMusic("bgm.mp3", true);
    EXPECT_EQ(audio().playEffect("se.mp3"), 0u);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(trace.events.size(), 2u); // still observable
}
