/*
 * Lowers the music by one step per call, so the caller sets the fade's pace and stops calling on
 * true.
 */
#include "scenes/StoryMusic.h"

#include "engine/AudioEngine.h"

namespace Kelo {

bool StoryMusic::fadeStep(float by)
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(audio.getBackgroundMusicVolume() - by);
    if (audio.getBackgroundMusicVolume() > 0.0f)
        return false;
    audio.stopBackgroundMusic();
    // Restored only after the stop, so the old music is not heard again.
    audio.setBackgroundMusicVolume(usualVolume);
    return true;
}

} // namespace Kelo
