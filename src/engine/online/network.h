#pragma once

#include <optional>

/// Whether the device has a network at all.
namespace Network {

/// True when some interface other than the loopback is up; it says nothing of whether a server answers.
bool Reachable();
/// Makes `Reachable` answer as given, for trying what a menu does without a network; none goes back to asking the
/// device.
void Pretend(std::optional<bool> reachable);

}  // namespace Network
