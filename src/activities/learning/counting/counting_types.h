#pragma once

/// Makes the counting game's components and checks known to content.
void RegisterCountingTypes();
