// The SDL_mixer backend on SDL's dummy audio driver: real decoding and mixing, no sound card.
#include "engine/AssetReport.h"
#include "engine/FileUtils.h"
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program; it is handed on so that the spawned encoder gets
// the same environment as the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Shifts bytes out lowest first, so the file is the same on a host of either byte order: 22050
// (0x5622) in two bytes becomes 22 56. Bytes above the requested count are dropped.
void writeLittle(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// One second of a 440 Hz tone, 16-bit mono PCM.
void writeTone(const fs::path& path)
{
    constexpr std::uint32_t rate = 22050;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out the eight bytes up to and including itself: 36 bytes of remaining
    // headers plus 22050 samples of two bytes make 44136.
    writeLittle(out, 36 + rate * 2, 4);
    out << "WAVEfmt ";
    // The format chunk has a fixed field order: its length 16, PCM, one channel, the sample rate,
    // bytes per second (44100), bytes per sample frame (2) and bits per sample (16). The derived
    // fields must agree with the rate, or a decoder may refuse or misread the tone.
    writeLittle(out, 16, 4);
    writeLittle(out, 1, 2);
    writeLittle(out, 1, 2);
    writeLittle(out, rate, 4);
    writeLittle(out, rate * 2, 4);
    writeLittle(out, 2, 2);
    writeLittle(out, 16, 2);
    out << "data";
    writeLittle(out, rate * 2, 4);
    // The sample goes through a signed type first, since turning a negative double straight into
    // an unsigned integer is undefined. -1 becomes 0xffff and is written as ff ff.
    for (std::uint32_t i = 0; i < rate; ++i)
        writeLittle(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 440.0 * 6.2832 / rate))), 2);
}

// Runs the encoder found on PATH without a shell, so the paths need no quoting, and waits for it
// to end. False means there is no usable MP3, and the caller records that instead of failing the
// suite.
bool encodeMp3(const fs::path& wav, const fs::path& mp3)
{
    const std::string in = wav.string(), out = mp3.string();
    // The array points into the two strings above, which have to live until the spawn, and it must
    // end with a null pointer.
    char* argv[] = {const_cast<char*>("lame"), const_cast<char*>("--quiet"), const_cast<char*>(in.c_str()),
                    const_cast<char*>(out.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "lame", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    // Some systems report a missing program as a child that exits with 127, not as a spawn error,
    // so the exit status has to be checked too. Waiting also reaps the child.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Encodes the tones once for the suite and opens a fresh backend for each test, so no loaded tune
// or running effect carries over from one test to the next.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // SDL reads this variable when audio is initialised, so it must be set before the first
        // backend opens. The process id in the folder name keeps parallel runs apart.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = fs::temp_directory_path() / ("vortalis-audio-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        writeTone(folder_ / "tone.wav");
        hasMp3_ = encodeMp3(folder_ / "tone.wav", folder_ / "tone.mp3");
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    void SetUp() override
    {
        // The search paths belong to a process-wide object. They are saved here and put back in
        // TearDown, so that other suites in the same program still find their files.
        searchPaths_ = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({folder_.string()});
        backend_ = engine::SdlAudioBackend::open();
        ASSERT_TRUE(backend_) << "the dummy audio driver should always open";
    }
    void TearDown() override
    {
        // The backend goes before the search paths change back, so it never runs with paths other
        // than the ones it was opened with.
        backend_.reset();
        engine::FileUtils::getInstance().setSearchPaths(searchPaths_);
    }

    static fs::path folder_;
    static bool hasMp3_;
    std::vector<std::string> searchPaths_;
    std::shared_ptr<engine::SdlAudioBackend> backend_;
};

fs::path SdlAudioBackendTest::folder_;
bool SdlAudioBackendTest::hasMp3_ = false;

TEST_F(SdlAudioBackendTest, MusicPlaysPausesResumesAndStopsKeepingTheTuneLoaded)
{
    backend_->preloadBackgroundMusic("tone.wav");
    backend_->setBackgroundMusicVolume(0.5f);
    backend_->playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(backend_->isBackgroundMusicPlaying());
    backend_->pauseBackgroundMusic();
    // Paused music does not count as playing, whereas a paused effect does, as the test of paused
    // effects shows.
    EXPECT_FALSE(backend_->isBackgroundMusicPlaying());
    backend_->resumeBackgroundMusic();
    EXPECT_TRUE(backend_->isBackgroundMusicPlaying());

    // The argument decides whether the tune is unloaded: after false its name is still reported
    // and it can be played again, after true the name is empty.
    backend_->stopBackgroundMusic(false);
    EXPECT_FALSE(backend_->isBackgroundMusicPlaying());
    EXPECT_EQ(backend_->getLoadedMusic(), "tone.wav");
    backend_->playBackgroundMusic("tone.wav", false);
    EXPECT_TRUE(backend_->isBackgroundMusicPlaying());

    backend_->stopBackgroundMusic(true);
    EXPECT_EQ(backend_->getLoadedMusic(), "");
}

TEST_F(SdlAudioBackendTest, PlaysOfTheSameEffectOverlapBeyondTheFirstChannels)
{
    backend_->preloadEffect("tone.wav");
    std::vector<unsigned> ids;
    // SDL_mixer starts with 8 channels, so 24 plays need more to be allocated. They loop, because
    // a one-second tone could otherwise end before the checks. Odd rounds pass -1 as the pan and
    // even rounds 1.
    for (int i = 0; i < 24; ++i)
        ids.push_back(backend_->playEffect("tone.wav", true, 1.0f, i % 2 ? -1.0f : 1.0f, 0.5f));
    for (unsigned id : ids) {
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(backend_->isEffectPlaying(id));
    }
    // A set drops duplicates, so equal sizes mean that no two plays share an id.
    EXPECT_EQ(std::set<unsigned>(ids.begin(), ids.end()).size(), ids.size());

    backend_->stopEffect(ids[3]);
    EXPECT_FALSE(backend_->isEffectPlaying(ids[3]));
    EXPECT_TRUE(backend_->isEffectPlaying(ids[4]));
    // A later play reuses the freed channel; the stopped id must not reach it.
    const unsigned again = backend_->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    backend_->stopEffect(ids[3]);
    EXPECT_TRUE(backend_->isEffectPlaying(again));
}

TEST_F(SdlAudioBackendTest, PausedEffectsKeepTheirChannelsUntilStopped)
{
    const unsigned first = backend_->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    const unsigned second = backend_->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    backend_->pauseAllEffects();
    // Started while the two looping plays are paused: it must neither take over one of their
    // channels nor be held up by the pause.
    const unsigned third = backend_->playEffect("tone.wav", false, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(backend_->isEffectPlaying(first));
    EXPECT_TRUE(backend_->isEffectPlaying(third));
    backend_->resumeAllEffects();
    backend_->setEffectsVolume(0.25f);
    backend_->stopAllEffects();
    EXPECT_FALSE(backend_->isEffectPlaying(first));
    EXPECT_FALSE(backend_->isEffectPlaying(second));
    EXPECT_FALSE(backend_->isEffectPlaying(third));
}

TEST_F(SdlAudioBackendTest, UnloadingAnEffectStopsItsPlays)
{
    const unsigned id = backend_->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    // Unloading has to end the looping play first, as a channel must not go on reading freed
    // samples. The play two lines below shows that the effect is loaded again on demand.
    backend_->unloadEffect("tone.wav");
    EXPECT_FALSE(backend_->isEffectPlaying(id));
    EXPECT_NE(backend_->playEffect("tone.wav", false, 1.0f, 0.0f, 1.0f), 0u);
}

TEST_F(SdlAudioBackendTest, MissingFilesAreReportedAndPlayNothing)
{
    // The report is shared by the whole process, so it is emptied first; a name noted earlier
    // could otherwise satisfy the checks below.
    engine::AssetReport::reset();
    EXPECT_EQ(backend_->playEffect("absent.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
    backend_->playBackgroundMusic("absent_bgm.mp3", true);
    EXPECT_FALSE(backend_->isBackgroundMusicPlaying());
    EXPECT_TRUE(engine::AssetReport::wasReported("absent.mp3"));
    EXPECT_TRUE(engine::AssetReport::wasReported("absent_bgm.mp3"));
}

TEST_F(SdlAudioBackendTest, Mp3LoadsAsMusicAndAsEffect)
{
    if (!hasMp3_)
        GTEST_SKIP() << "lame is not installed";
    backend_->playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(backend_->isBackgroundMusicPlaying());
    EXPECT_NE(backend_->playEffect("tone.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
}

TEST_F(SdlAudioBackendTest, TheMixerDecodesMp3AndOgg)
{
    // Mix_Init returns a mask of the decoders that are ready, which may hold more than was asked
    // for, hence the masking. This needs no encoder, so MP3 support is checked even where the test
    // above is skipped.
    const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    EXPECT_EQ(Mix_Init(wanted) & wanted, wanted);
}

} // namespace
