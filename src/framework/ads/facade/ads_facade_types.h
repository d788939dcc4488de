#pragma once

namespace orvix::ads {

void RegisterAdsFacadeTypes();

}  // namespace orvix::ads
