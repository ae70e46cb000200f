/*
 * Plays no sound: each backend call becomes an AudioCall that is passed to record, and ops lists
 * the operation names held in calls_. Two flags follow the music through play, pause, resume and
 * stop, and no transition here leaves both set. Effects have no such state, only an id from a
 * running counter.
 */
#include "engine/RecordingAudioBackend.h"

namespace engine {

namespace {
AudioCall callOf(const char* op, const std::string& file = std::string())
{
    // Fields that the caller does not fill in afterwards keep the defaults of AudioCall.
    AudioCall call;
    call.op = op;
    call.file = file;
    return call;
}
} // namespace

std::vector<std::string> RecordingAudioBackend::ops() const
{
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const auto& call : calls_)
        names.push_back(call.op);
    return names;
}

void RecordingAudioBackend::preloadBackgroundMusic(const std::string& file)
{
    record(callOf("preloadBackgroundMusic", file));
}

void RecordingAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    AudioCall call = callOf("playBackgroundMusic", file);
    call.loop = loop;
    record(call);
    musicPlaying_ = true;
    musicPaused_ = false;
}

void RecordingAudioBackend::stopBackgroundMusic(bool /*releaseData*/)
{
    record(callOf("stopBackgroundMusic"));
    musicPlaying_ = false;
    musicPaused_ = false;
}

void RecordingAudioBackend::pauseBackgroundMusic()
{
    record(callOf("pauseBackgroundMusic"));
    // Pausing with nothing playing is still recorded but must not set musicPaused_, or a later
    // resume would mark music as playing that was never started.
    if (musicPlaying_) {
        musicPlaying_ = false;
        musicPaused_ = true;
    }
}

void RecordingAudioBackend::resumeBackgroundMusic()
{
    record(callOf("resumeBackgroundMusic"));
    // Play, pause, resume ends with musicPlaying_ true; play, pause, stop, resume leaves it false,
    // because stop cleared musicPaused_.
    if (musicPaused_) {
        musicPlaying_ = true;
        musicPaused_ = false;
    }
}

void RecordingAudioBackend::setBackgroundMusicVolume(float volume)
{
    AudioCall call = callOf("setBackgroundMusicVolume");
    call.volume = volume;
    record(call);
}

void RecordingAudioBackend::preloadEffect(const std::string& file) { record(callOf("preloadEffect", file)); }

unsigned RecordingAudioBackend::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    AudioCall call = callOf("playEffect", file);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // If the counter stands at 5, this effect gets 5 and the next one 6. The id is also recorded,
    // so later calls can be matched to this one.
    call.id = nextEffectId_++;
    record(call);
    return call.id;
}

void RecordingAudioBackend::recordEffectCall(const char* op, unsigned id)
{
    // The id is not checked against earlier playEffect calls.
    AudioCall call = callOf(op);
    call.id = id;
    record(call);
}

void RecordingAudioBackend::pauseEffect(unsigned id) { recordEffectCall("pauseEffect", id); }
void RecordingAudioBackend::resumeEffect(unsigned id) { recordEffectCall("resumeEffect", id); }
void RecordingAudioBackend::stopEffect(unsigned id) { recordEffectCall("stopEffect", id); }
void RecordingAudioBackend::pauseAllEffects() { record(callOf("pauseAllEffects")); }
void RecordingAudioBackend::resumeAllEffects() { record(callOf("resumeAllEffects")); }
void RecordingAudioBackend::stopAllEffects() { record(callOf("stopAllEffects")); }

void RecordingAudioBackend::setEffectsVolume(float volume)
{
    AudioCall call = callOf("setEffectsVolume");
    call.volume = volume;
    record(call);
}

void RecordingAudioBackend::unloadEffect(const std::string& file) { record(callOf("unloadEffect", file)); }

} // namespace engine
