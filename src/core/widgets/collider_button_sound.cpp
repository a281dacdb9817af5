#include "core/widgets/collider_button_sound.h"

#include "core/audio/audio_manager.h"
#include "engine/content/fields.h"

void ColliderButtonSound::Bind(Fields& fields) {
    FIELDS(_sfx);
    ACTIONS(UE_Play);
}

void ColliderButtonSound::UE_Play() {
    // A scene tried on its own, without the launcher, has no sound service; the tap still works.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(_sfx, 0);
}
