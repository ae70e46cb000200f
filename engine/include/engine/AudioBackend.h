#pragma once
// What the audio facade forwards to. Every operation defaults to doing nothing, so this class
// itself is the silent backend; the SDL_mixer backend and the recording one override it.

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadBackgroundMusic(const std::string& /*file*/) {}             // loads music ahead of playing
    virtual void playBackgroundMusic(const std::string& /*file*/, bool /*loop*/) {} // starts music, replacing any
    virtual void stopBackgroundMusic(bool /*releaseData*/) {}                       // stops music (and frees it)
    virtual void pauseBackgroundMusic() {}                                          // pauses music
    virtual void resumeBackgroundMusic() {}                                         // resumes paused music
    virtual bool isBackgroundMusicPlaying() const { return false; }                 // true while music sounds
    virtual void setBackgroundMusicVolume(float /*volume*/) {}                      // music volume, 0..1

    virtual void preloadEffect(const std::string& /*file*/) {} // loads an effect ahead of playing
    virtual unsigned playEffect(const std::string& /*file*/, bool /*loop*/, float /*pitch*/, float /*pan*/,
                                float /*gain*/) { return 0; } // plays an effect; its id (0: none)
    virtual void pauseEffect(unsigned /*id*/) {}              // pauses one effect
    virtual void resumeEffect(unsigned /*id*/) {}             // resumes one effect
    virtual void stopEffect(unsigned /*id*/) {}               // stops one effect
    virtual void pauseAllEffects() {}                         // pauses every effect
    virtual void resumeAllEffects() {}                        // resumes every paused effect
    virtual void stopAllEffects() {}                          // stops every effect
    virtual void setEffectsVolume(float /*volume*/) {}        // effects volume, 0..1
    virtual void unloadEffect(const std::string& /*file*/) {} // frees a preloaded effect
};

} // namespace engine
