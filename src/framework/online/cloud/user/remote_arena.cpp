/*
 * Ties each season pass member to its field name. The quoted strings, not the C++ names, are the
 * stored names, so changing one loses touch with documents already written.
 */
#include "framework/online/cloud/user/remote_arena.h"

namespace orvix::remotedata {

void RemoteArena::Reflect(engine::TypeInfo<RemoteArena>& type) {
  type.Field("Season", &RemoteArena::Season)
      .Field("LeagueClaim", &RemoteArena::LeagueClaim)
      .Field("Premium", &RemoteArena::Premium)
      .Field("Level", &RemoteArena::Level)
      .Field("Exp", &RemoteArena::Exp)
      .Field("NextRefreshTime", &RemoteArena::NextRefreshTime)
      .Field("Claims", &RemoteArena::Claims)
      .Field("PremiumClaims", &RemoteArena::PremiumClaims);
}

}  // namespace orvix::remotedata
