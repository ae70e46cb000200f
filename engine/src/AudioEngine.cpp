/*
 * Passes sound calls on to an exchangeable backend. Preloading, playing effects and the music
 * commands other than volume are traced before the backend gets them, so the trace shows what was
 * asked for, not what was heard. backend_ is never null, which is why no method checks it.
 */
#include "engine/AudioEngine.h"

#include <algorithm>

#include "engine/Trace.h"

namespace engine {

namespace {
// An empty file name or a null loop pointer leaves that field out, so commands without a file,
// such as stopping the music, record only their op.
void traceSound(const char* op, const std::string& file, const bool* loop = nullptr)
{
    if (!Trace::enabled())
        return;
    ValueMap fields{{"op", Value(op)}};
    if (!file.empty())
        fields.emplace("file", Value(file));
    if (loop)
        fields.emplace("loop", Value(*loop));
    Trace::emit("sound", fields);
}

// NaN and negatives become silence.
float clampVolume(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }
} // namespace

AudioEngine& AudioEngine::getInstance()
{
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_shared<AudioBackend>()) {}

void AudioEngine::setBackend(std::shared_ptr<AudioBackend> backend)
{
    // Null selects a plain AudioBackend again and so keeps backend_ usable.
    backend_ = backend ? std::move(backend) : std::make_shared<AudioBackend>();
}

void AudioEngine::preloadBackgroundMusic(const std::string& file)
{
    // Music and effects share the op "preload"; the trace does not tell them apart.
    traceSound("preload", file);
    backend_->preloadBackgroundMusic(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    traceSound("bgm-play", file, &loop);
    backend_->playBackgroundMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData)
{
    traceSound("bgm-stop", std::string());
    backend_->stopBackgroundMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic()
{
    traceSound("bgm-pause", std::string());
    backend_->pauseBackgroundMusic();
}

void AudioEngine::resumeBackgroundMusic()
{
    traceSound("bgm-resume", std::string());
    backend_->resumeBackgroundMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return backend_->isBackgroundMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    // Keeps the clamped value and sends the same one on: 1.5 becomes 1 and -0.2 becomes 0.
    musicVolume_ = clampVolume(volume);
    backend_->setBackgroundMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& file)
{
    traceSound("preload", file);
    backend_->preloadEffect(file);
}

// The id comes from the backend and is what pauseEffect(), resumeEffect() and stopEffect() expect.
// Pitch, pan and gain go through unclamped and are not traced.
unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    traceSound("effect", file, &loop);
    return backend_->playEffect(file, loop, pitch, pan, gain);
}

void AudioEngine::pauseEffect(unsigned id) { backend_->pauseEffect(id); }
void AudioEngine::resumeEffect(unsigned id) { backend_->resumeEffect(id); }
void AudioEngine::stopEffect(unsigned id) { backend_->stopEffect(id); }
void AudioEngine::pauseAllEffects() { backend_->pauseAllEffects(); }
void AudioEngine::resumeAllEffects() { backend_->resumeAllEffects(); }
void AudioEngine::stopAllEffects() { backend_->stopAllEffects(); }

void AudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = clampVolume(volume);
    backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::unloadEffect(const std::string& file) { backend_->unloadEffect(file); }

} // namespace engine
