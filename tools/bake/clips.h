#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/content/data.h"

/// Each character's picture `figure`, which clips and the dress-up lay out by rule: a square frame of this many pixels,
/// a cube this many pixels, and the feet this far above the frame's foot, in its middle.
inline constexpr int kFigureFramePixels = 900;
inline constexpr int kFigurePixelsPerCube = 64;
inline constexpr int kFigureFootPixels = 32;

/// Draws a clip from its description (see the clip step) and encodes it, by way of a scratch file. `titleSvg` is the
/// picture that the description's `titlePicture` names, drawn in place of its `title` text; `figures` are the packed
/// pictures of the characters' figures by number, for a clip that draws its friends from them. Throws
/// `std::runtime_error` when the description cannot be used or the encoder fails.
std::string EncodeClip(const Data& description, const std::filesystem::path& scratch, const std::string& titleSvg = "",
                       const std::map<int, std::string>& figures = {});
