#pragma once
// The audio backend over SDL_mixer: one background tune at a time (other tunes stay loaded once
// preloaded or played), effects on mixer channels so plays of the same file overlap.
// MP3, OGG and WAV files load. Pitch is accepted and ignored: SDL_mixer cannot resample per channel.
// Main thread only.

#include "engine/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    static std::shared_ptr<SdlAudioBackend> open(); // opens the audio device; nullptr when none opens
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override; // sounding now: false while paused or stopped
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void unloadEffect(const std::string& file) override;

    void setMasterVolume(float volume);                              // scales music and effects alike (the player's volume and mute)
    bool isEffectPlaying(unsigned id) const;                         // the effect still sounds (or is paused)
    const std::string& getLoadedMusic() const { return musicFile_; } // the tune last played ("" when released)

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(_Mix_Music* music) const;
    };
    struct Voice { // what one mixer channel is playing
        unsigned id = 0;
        float gain = 1.0f;
    };

    SdlAudioBackend() = default;
    _Mix_Music* tune(const std::string& file); // loads a tune once; nullptr when it does not load
    Mix_Chunk* chunk(const std::string& file); // loads an effect once; nullptr when it does not load
    int channelOf(unsigned id) const;          // the channel still playing effect id, or -1
    int freeChannel();                         // a silent channel, adding channels when all sound
    void applyVolume(int channel);

    std::map<std::string, std::vector<unsigned char>> tuneBytes_; // each tune's file, read by the tune as it plays
    std::map<std::string, std::unique_ptr<_Mix_Music, MusicFree>> tunes_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::string musicFile_;
    std::vector<Voice> voices_; // indexed by channel
    unsigned nextEffectId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    float masterVolume_ = 1.0f;
};

} // namespace engine
