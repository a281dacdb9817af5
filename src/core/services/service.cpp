/*
 * Decides on waking whether a service registers or leaves as a duplicate.
 */
#include "core/services/service.h"

#include "engine/content/fields.h"

void ServiceBase::Bind(Fields& fields) { FIELDS(m_dontDestroyOnLoad); }

void ServiceBase::OnWake() {
    if (m_dontDestroyOnLoad && AnotherRegistered()) {
        Log::Info("[Service] {} is registered already; this copy leaves", TypeName(typeid(*this)));
        m_duplicate = true;
        SetEnabled(false);
        Destroy(gameObject());
        return;
    }
    if (m_dontDestroyOnLoad) gameObject().KeepAcrossScenes();
    // Comes before both hooks, so Instance already finds this service in them.
    BecomeInstance();
    OnRegister();
    OnServiceWake();
}
