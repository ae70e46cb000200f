#include "engine/sdl/SdlAudioBackend.h"

#include "engine/AssetReport.h"
#include "engine/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int initialChannels = 16;

// Out-of-range volumes are clamped before scaling, so 0.5 gives 64 of the mixer's 128 steps and
// 3.0 gives 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Pan -1 is all left, 1 all right; the nearer side stays at full level so centre is unchanged.
void applyPan(int channel, float pan)
{
    // A pan that is not a finite number plays centred. At 0.5 the left side gets 128 and the right
    // side stays at 255.
    const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
}

// The sound of file from cache, made by load(bytes) on first use from the file's bytes;
// nullptr, reported once by name, when the file is missing, unreadable or does not decode.
template <class Cache, class Load>
typename Cache::mapped_type::pointer loadOnce(Cache& cache, const std::string& file, Load load)
{
    auto found = cache.find(file);
    if (found != cache.end())
        return found->second.get();
    std::vector<unsigned char> bytes;
    std::string problem;
    const FileUtils::Read read = FileUtils::getInstance().readFile(file, bytes, problem);
    if (read != FileUtils::Read::OK) {
        if (read == FileUtils::Read::MISSING)
            AssetReport::missing(file);
        else
            AssetReport::broken(file, problem);
        return nullptr;
    }
    typename Cache::mapped_type loaded(load(std::move(bytes)));
    if (!loaded) {
        AssetReport::broken(file, std::string("it cannot be decoded: ") + Mix_GetError());
        return nullptr;
    }
    return cache.emplace(file, std::move(loaded)).first->second.get();
}

SDL_RWops* readerOf(const std::vector<unsigned char>& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}
} // namespace

void SdlAudioBackend::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlAudioBackend::MusicFree::operator()(_Mix_Music* music) const { Mix_FreeMusic(music); }

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // One voice per channel the mixer really allocated, so a channel number is also an index into
    // voices_.
    backend->voices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(initialChannels)));
    return backend;
}

SdlAudioBackend::~SdlAudioBackend()
{
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // The caches are emptied here because members would otherwise be destroyed after this body,
    // when the mixer is already closed and freeing its sounds is no longer valid.
    tunes_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

_Mix_Music* SdlAudioBackend::tune(const std::string& file)
{
    // Music is decoded as it plays, so its bytes stay as long as the tune does.
    return loadOnce(tunes_, file, [this, &file](std::vector<unsigned char> bytes) {
        const std::vector<unsigned char>& kept = tuneBytes_[file] = std::move(bytes);
        Mix_Music* music = Mix_LoadMUS_RW(readerOf(kept), 1);
        if (!music)
            tuneBytes_.erase(file);
        return music;
    });
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& file)
{
    return loadOnce(chunks_, file,
                    [](const std::vector<unsigned char>& bytes) { return Mix_LoadWAV_RW(readerOf(bytes), 1); });
}

void SdlAudioBackend::preloadBackgroundMusic(const std::string& file)
{
    tune(file);
}

void SdlAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    Mix_Music* music = tune(file);
    if (!music)
        return;
    // Remembered so that stopBackgroundMusic knows which cached tune to release.
    musicFile_ = file;
    Mix_PlayMusic(music, loop ? -1 : 0);
}

void SdlAudioBackend::stopBackgroundMusic(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData && !musicFile_.empty()) {
        tunes_.erase(musicFile_);
        tuneBytes_.erase(musicFile_);
        musicFile_.clear();
    }
}

void SdlAudioBackend::pauseBackgroundMusic()
{
    Mix_PauseMusic();
}

void SdlAudioBackend::resumeBackgroundMusic()
{
    Mix_ResumeMusic();
}

bool SdlAudioBackend::isBackgroundMusicPlaying() const
{
    // SDL_mixer still counts paused music as playing, so the pause is tested separately.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioBackend::setBackgroundMusicVolume(float volume)
{
    // The music's own volume is kept apart from the master, so setMasterVolume can recompute the
    // product: 0.5 under a master of 0.5 reaches the mixer as 0.25, or 32.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(masterVolume_ * musicVolume_));
}

void SdlAudioBackend::setMasterVolume(float volume)
{
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    setBackgroundMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
}

void SdlAudioBackend::preloadEffect(const std::string& file)
{
    chunk(file);
}

unsigned SdlAudioBackend::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain)
{
    Mix_Chunk* sound = chunk(file);
    if (!sound)
        return 0;
    const int channel = freeChannel();
    // The voice is filled in before playback because applyVolume reads its gain, and the sound
    // then starts at the right level.
    voices_[channel] = Voice{nextEffectId_, std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f};
    applyVolume(channel);
    applyPan(channel, pan);
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) {
        // A failed start clears the voice and leaves the number unused for the next effect.
        voices_[channel] = Voice{};
        return 0;
    }
    return nextEffectId_++;
}

// Returns the first channel that is not playing; paused ones count as playing and keep their
// sound. When all 16 are busy the mixer is asked for 32 and channel 16, the first new one, is
// returned.
int SdlAudioBackend::freeChannel()
{
    for (std::size_t channel = 0; channel < voices_.size(); ++channel)
        if (!Mix_Playing(static_cast<int>(channel)))
            return static_cast<int>(channel);
    const int first = static_cast<int>(voices_.size());
    voices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)));
    return first;
}

int SdlAudioBackend::channelOf(unsigned id) const
{
    if (id == 0)
        return -1;
    // A voice keeps its number after its sound ends, until the channel is reused, so a match
    // counts only while the channel still plays.
    for (std::size_t channel = 0; channel < voices_.size(); ++channel)
        if (voices_[channel].id == id)
            return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
    return -1;
}

bool SdlAudioBackend::isEffectPlaying(unsigned id) const
{
    return channelOf(id) >= 0;
}

void SdlAudioBackend::applyVolume(int channel)
{
    Mix_Volume(channel, mixerVolume(masterVolume_ * effectsVolume_ * voices_[channel].gain));
}

void SdlAudioBackend::pauseEffect(unsigned id)
{
    if (const int channel = channelOf(id); channel >= 0)
        Mix_Pause(channel);
}

void SdlAudioBackend::resumeEffect(unsigned id)
{
    if (const int channel = channelOf(id); channel >= 0)
        Mix_Resume(channel);
}

void SdlAudioBackend::stopEffect(unsigned id)
{
    if (const int channel = channelOf(id); channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlAudioBackend::pauseAllEffects()
{
    Mix_Pause(-1);
}

void SdlAudioBackend::resumeAllEffects()
{
    Mix_Resume(-1);
}

void SdlAudioBackend::stopAllEffects()
{
    Mix_HaltChannel(-1);
}

void SdlAudioBackend::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (std::size_t channel = 0; channel < voices_.size(); ++channel)
        applyVolume(static_cast<int>(channel));
}

void SdlAudioBackend::unloadEffect(const std::string& file)
{
    // Freeing a chunk halts the channels that play it.
    chunks_.erase(file);
}

} // namespace engine
