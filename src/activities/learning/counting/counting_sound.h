#pragma once

#include "core/audio/audio_manager.h"

/// The counting game's way to the sound service: without the service, or with nothing to say, a line counts as
/// said at once, so that no chain of lines waits for ever.
namespace CountingSound {

inline void PlayVO(const AssetReference& line, Callback<> complete = {}, float delay = 0) {
    if (!line || !AudioManager::HasInstance()) {
        if (complete) complete();
        return;
    }
    AudioManager::Instance()->PlayVO(line, delay, std::move(complete));
}

inline void PlaySFX(const AssetReference& sound, Callback<> complete = {}, float delay = 0) {
    if (!sound || !AudioManager::HasInstance()) {
        if (complete) complete();
        return;
    }
    AudioManager::Instance()->PlaySFX(sound, delay, std::move(complete));
}

}  // namespace CountingSound
