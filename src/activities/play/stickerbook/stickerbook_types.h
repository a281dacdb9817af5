#pragma once

/// Makes the sticker book's components known to content.
void RegisterStickerbookTypes();
