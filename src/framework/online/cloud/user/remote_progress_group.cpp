/*
 * Names the stored fields of a progress track and builds the first form of one.
 */
#include "framework/online/cloud/user/remote_progress_group.h"

namespace orvix::remotedata {

void RemoteProgressGroup::Reflect(engine::TypeInfo<RemoteProgressGroup>& type) {
  type.Field("Id", &RemoteProgressGroup::Id)
      .Field("PremiumUnlocked", &RemoteProgressGroup::PremiumUnlocked)
      .Field("CanClaims", &RemoteProgressGroup::CanClaims)
      .Field("Claimeds", &RemoteProgressGroup::Claimeds)
      .Field("PremiumCanClaims", &RemoteProgressGroup::PremiumCanClaims)
      .Field("PremiumClaimeds", &RemoteProgressGroup::PremiumClaimeds);
}

// Each in_place makes an empty list rather than none, so a new track differs from a default-built
// one, whose four lists are none.
RemoteProgressGroup::RemoteProgressGroup(std::int32_t trackId)
    : Id(trackId),
      CanClaims(std::in_place),
      Claimeds(std::in_place),
      PremiumCanClaims(std::in_place),
      PremiumClaimeds(std::in_place) {}

}  // namespace orvix::remotedata
