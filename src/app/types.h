#pragma once

/// Makes every component and record type known to content by name.
void RegisterTypes();
