#pragma once

/// Makes the songs-and-videos components and records known to content.
void RegisterMediaTypes();
