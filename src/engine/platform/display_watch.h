#pragma once

struct SDL_Window;

/// Notices that the display a window is on has gone away (its X server killed or closed). Left to itself the X
/// library ends the process on the spot, while the stores are open and the loader's threads run; watched, the loss
/// is only recorded, and the frame loop ends the game in order. A request that the display refuses is logged.
namespace DisplayWatch {

/// Does nothing for a window that is not on an X display.
void Watch(SDL_Window* window);
bool Lost();

}  // namespace DisplayWatch
