/*
 * Copies touch targets and playing sounds out of the live scene as plain paths, rectangles and
 * strings, keeping no state between calls.
 */
#include "probe.h"

#include "core/audio/audio_manager.h"
#include "engine/input/event_system.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/scene/world.h"

namespace Probe {

std::vector<Target> Targets() {
    std::vector<Target> all;
    for (const auto& target : EventSystem::Targets()) {
        if (target.object) all.push_back({target.object->Path(), target.rect});
    }
    return all;
}

std::vector<std::string> Sounds() {
    // The audio service's keys, and the clips of sources that play outside it.
    std::vector<std::string> playing;
    // Without a manager, the list starts empty and the loop below excludes no source by its place
    // in the scene.
    const AudioManager* manager = AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
    if (manager) playing = manager->PlayingKeys();
    for (const auto& source : World::FindAll<AudioSource>()) {
        // Skips the manager's own subtree, whose sounds PlayingKeys reports.
        if (manager && source->gameObject().IsAtOrUnder(manager->gameObject())) continue;
        // Two sources playing one clip add its address twice.
        if (source->isPlaying() && source->clip()) playing.push_back(source->clip()->address());
    }
    return playing;
}

}  // namespace Probe
