#pragma once

namespace services {

// Registers the classes of the stand-ins that content places.
void RegisterServicesTypes();

}  // namespace services
