/*
 * Passes the registration of the services' content classes on to the consent types.
 */
#include "services/services_types.h"

#include "services/consent/consent_types.h"

namespace services {

void RegisterServicesTypes() { RegisterConsentTypes(); }

}  // namespace services
