/*
 * Registers the hyperlink component with the reflection under its class name.
 */
#include "framework/ui/links/links_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/links/open_hyper_link.h"

namespace orvix {

void RegisterLinksTypes() { engine::types::Register<OpenHyperLink>("OpenHyperLink"); }

}  // namespace orvix
