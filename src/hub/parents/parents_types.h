#pragma once

/// Makes the grown-ups' section known to content.
void RegisterParentsTypes();
