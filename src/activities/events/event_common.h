#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"

/// What the two seasonal scenes share: their sounds, which go quiet without the audio service, and their ways out.
namespace Events {

/// Says a line; with nothing to say, or no one to say it, the line counts as said at once.
void PlayVO(const AssetReference& line, Callback<> complete = {}, float delay = 0);
void PlaySFX(const AssetReference& sound, float delay = 0);
void PlayMusic(const AssetReference& tune);
void StopVO();

/// Sets the alpha of the object and of what is under it at once, as a fade would; a canvas group stands for all
/// under itself.
void SetAlpha(GameObject& object, float alpha);

/// Shows the object and hides its siblings.
void ShowAlone(GameObject& object);

/// Back to the main menu behind the overlay; the current menu kind stays as it is.
void GoHome(const char* who);
/// The same event again, from the start, as a special of the main menu.
void Replay(const std::string& scene, const char* who);

}  // namespace Events
