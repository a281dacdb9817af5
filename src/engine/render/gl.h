#pragma once

// GL stays inside the renderer's own sources; component headers never include this.
#include <GLES3/gl3.h>
