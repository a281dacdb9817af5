#pragma once

/// Makes the painting studio's components known to content.
void RegisterPaintingTypes();
