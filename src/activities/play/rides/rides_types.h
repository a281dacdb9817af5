#pragma once

/// Registers the ride's components and its check of ride records.
void RegisterRidesTypes();
