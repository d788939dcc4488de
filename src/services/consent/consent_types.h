#pragma once

namespace services {

void RegisterConsentTypes();

}  // namespace services
