#pragma once

#include <filesystem>
#include <string>

#include "engine/content/data.h"

/// Draws a clip from its description (see the clip step) and encodes it, by way of a scratch file. `titleSvg` is the
/// picture that the description's `titlePicture` names, drawn in place of its `title` text. Throws
/// `std::runtime_error` when the description cannot be used or the encoder fails.
std::string EncodeClip(const Data& description, const std::filesystem::path& scratch, const std::string& titleSvg = "");
