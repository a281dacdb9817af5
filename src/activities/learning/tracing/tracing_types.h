#pragma once

/// Makes the tracing activity's components and records known to content.
void RegisterTracingTypes();
