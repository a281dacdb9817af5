#pragma once

/// Whether the device has a network at all.
namespace Network {

/// True when some interface other than the loopback is up; it says nothing of whether a server answers.
bool Reachable();

}  // namespace Network
