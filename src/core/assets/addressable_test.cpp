/*
 * Logs the content-delivery settings at start, with defaults in place of a missing bucket or
 * badge.
 */
#include "core/assets/addressable_test.h"

#include "core/assets/addressable_config.h"

void AddressableTest::OnStart() {
    Log::Info("[AddressableTest] UpdatedAtBuild: {} | CCDBucket: {} | CCDBadge: {}",
              AddressableConfig::UpdatedAtBuild(), AppConfig::CCDBucket(), AppConfig::CCDBadge());
}
