#pragma once

/// Makes the characters' components and records known to content by name.
void RegisterCharacterTypes();
