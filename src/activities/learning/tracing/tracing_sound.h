#pragma once

#include "engine/scene/event.h"

struct AssetReference;

/// The tracing scene's way to the audio service: an unset reference plays nothing, and a scene run without the
/// service (a test of the numerals alone) stays silent rather than failing.
namespace TracingSound {

void PlaySFX(const AssetReference& sound, float delay = 0, Callback<> complete = {});
void PlayVO(const AssetReference& line, float delay = 0, Callback<> complete = {});
bool IsPlayingVO();

}  // namespace TracingSound
