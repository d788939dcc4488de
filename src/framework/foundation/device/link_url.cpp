#include "framework/foundation/device/link_url.h"

#include "engine/device/link_opener.h"

namespace orvix {

void LinkUrl::Reflect(engine::TypeInfo<LinkUrl>& type) { type.Field("url", &LinkUrl::url); }

void LinkUrl::Open() const { engine::OpenLink(url); }

}  // namespace orvix
