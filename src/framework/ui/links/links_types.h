#pragma once

namespace orvix {

void RegisterLinksTypes();

}  // namespace orvix
