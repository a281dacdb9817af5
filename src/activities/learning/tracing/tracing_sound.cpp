#include "activities/learning/tracing/tracing_sound.h"

#include "core/audio/audio_manager.h"

namespace TracingSound {

// Without the service the completion comes at once, as the service itself does when nothing can play.
void PlaySFX(const AssetReference& sound, float delay, Callback<> complete) {
    if (!AudioManager::HasInstance()) {
        if (complete) complete();
    } else if (sound) {
        AudioManager::Instance()->PlaySFX(sound, delay, std::move(complete));
    }
}

void PlayVO(const AssetReference& line, float delay, Callback<> complete) {
    if (!AudioManager::HasInstance()) {
        if (complete) complete();
    } else if (line) {
        AudioManager::Instance()->PlayVO(line, delay, std::move(complete));
    }
}

bool IsPlayingVO() { return AudioManager::HasInstance() && AudioManager::Instance()->IsPlayingVO(); }

}  // namespace TracingSound
