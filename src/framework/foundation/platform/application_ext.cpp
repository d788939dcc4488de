#include "framework/foundation/platform/application_ext.h"

#include <fmt/format.h>

#include "engine/device/link_opener.h"
#include "framework/foundation/platform/app_display.h"

namespace orvix::ApplicationExt {

void OpenStoreReview() {
  engine::OpenLink(fmt::format(fmt::runtime(appStoreUrl), app_display::ApplicationIdentifier()));
}

}  // namespace orvix::ApplicationExt
