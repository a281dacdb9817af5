#pragma once

/// Makes the components of the Christmas and Halloween events known to content.
void RegisterEventsTypes();
