#include "services/consent/consent_types.h"

#include "engine/core/reflection.h"
#include "services/consent/consent_form.h"

namespace services {

void RegisterConsentTypes() { engine::types::Register<ConsentForm>("ConsentForm"); }

}  // namespace services
