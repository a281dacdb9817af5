/*
 * Ties three kind names to functions that build assets from bytes; both audio kinds are handed the
 * string by move, lipsync only reads it.
 */
#include "engine/content/registry.h"
#include "engine/media/audio_clip.h"
#include "engine/media/mouth_shapes.h"

void RegisterMediaKinds() {
    Registry::AddKind("sound", [](std::string bytes) -> Shared<Asset> { return AudioClip::Decode(std::move(bytes)); });
    Registry::AddKind("music", [](std::string bytes) -> Shared<Asset> { return AudioClip::Stream(std::move(bytes)); });
    Registry::AddKind("lipsync", [](std::string bytes) -> Shared<Asset> { return MouthShapes::Decode(bytes); });
}
