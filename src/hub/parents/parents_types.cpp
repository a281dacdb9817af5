#include "hub/parents/parents_types.h"

#include "engine/content/registry.h"
#include "hub/parents/crashlytics_manager.h"
#include "hub/parents/localized_text.h"
#include "hub/parents/newsletter_manager.h"
#include "hub/parents/older/parents_manager_older.h"
#include "hub/parents/older/parents_tabs.h"
#include "hub/parents/parents_browser.h"
#include "hub/parents/parents_manager.h"
#include "hub/parents/rate_dialog.h"

void RegisterParentsTypes() {
    REGISTER_TYPES(LocalizedText, ParentsBrowser, RateDialog);
    {
        using namespace Hub;
        REGISTER_TYPES(ParentsManager, CrashlyticsManager, NewsletterManager);
    }
    {
        using namespace Parents;
        REGISTER_TYPES(ParentSection, ParentsPanel, ParentsTab, ParentsOpenURL);
    }
    // The older panel's controller shares its name with the section's, so content names it with its namespace.
    Registry::Add<Parents::ParentsManager>("Parents.ParentsManager");
}
