#pragma once
// An audio backend for tests: records every call in order and keeps the music's playing state.

#include <string>
#include <utility>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

struct AudioCall {
    std::string op;   // the backend operation's name, e.g. "playEffect", "setEffectsVolume"
    std::string file; // the file, when the operation takes one
    bool loop = false;
    float pitch = 0, pan = 0, gain = 0;
    float volume = 0; // for the volume setters
    unsigned id = 0;  // the effect id played, paused, resumed or stopped
};

class RecordingAudioBackend : public AudioBackend {
public:
    const std::vector<AudioCall>& calls() const { return calls_; } // every call so far, oldest first
    std::vector<std::string> ops() const;                          // just the operation names, in order
    void clear() { calls_.clear(); }                               // forgets the calls

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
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

private:
    void record(AudioCall call) { calls_.push_back(std::move(call)); }
    void recordEffectCall(const char* op, unsigned id);

    std::vector<AudioCall> calls_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    unsigned nextEffectId_ = 1;
};

} // namespace engine
