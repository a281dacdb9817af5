#pragma once

#include <string>

#include "bake/sound/signal.h"

/// Encodes a sound as an opus file at `bitrate` bits a second; the file plays back exactly as long as the sound.
/// Throws `std::runtime_error` when the encoder refuses it.
std::string EncodeOpus(const Sound& sound, int bitrate, bool speech);
/// The same for a loop: its last moments go before it as a lead-in that the player skips, so that the decoder is
/// warm when the loop comes round, and the seam sounds as clean as the rest. 48 kHz only.
std::string EncodeOpusLoop(const Sound& sound, int bitrate);
