#pragma once
// The audio facade the game calls. Each call that makes or changes a sound emits a "sound" trace
// {op, file, loop} (op: effect, bgm-play, bgm-stop, bgm-pause, bgm-resume, preload) and is
// forwarded to the installed backend (silent by default). Volumes are kept here, clamped to 0..1.
// Main thread only.

#include <memory>
#include <string>

#include "engine/AudioBackend.h"

namespace engine {

class AudioEngine {
public:
    static AudioEngine& getInstance(); // the process-wide facade

    void setBackend(std::shared_ptr<AudioBackend> backend); // installs a backend (null: the silent one)
    AudioBackend& getBackend() const { return *backend_; }  // the installed backend

    void preloadBackgroundMusic(const std::string& file);                 // loads music ahead of playing
    void playBackgroundMusic(const std::string& file, bool loop = false); // starts music, replacing any
    void stopBackgroundMusic(bool releaseData = false);                   // stops the music
    void pauseBackgroundMusic();                                          // pauses the music
    void resumeBackgroundMusic();                                         // resumes the music
    bool isBackgroundMusicPlaying() const;                                // what the backend says
    void setBackgroundMusicVolume(float volume);                          // music volume, clamped to 0..1
    float getBackgroundMusicVolume() const { return musicVolume_; }       // the last music volume set (1 at start)

    void preloadEffect(const std::string& file); // loads an effect ahead of playing
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);                   // plays an effect; returns its id
    void pauseEffect(unsigned id);                            // pauses one effect
    void resumeEffect(unsigned id);                           // resumes one effect
    void stopEffect(unsigned id);                             // stops one effect
    void pauseAllEffects();                                   // pauses every effect
    void resumeAllEffects();                                  // resumes every paused effect
    void stopAllEffects();                                    // stops every effect
    void setEffectsVolume(float volume);                      // effects volume, clamped to 0..1
    float getEffectsVolume() const { return effectsVolume_; } // the last effects volume set (1 at start)
    void unloadEffect(const std::string& file);               // frees a preloaded effect

private:
    AudioEngine();

    std::shared_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace engine
