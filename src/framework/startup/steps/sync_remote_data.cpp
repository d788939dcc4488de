/*
 * The login code does the whole sync; CompleteAfter completes this step once that work succeeds.
 */
#include "framework/startup/steps/sync_remote_data.h"

#include "framework/startup/login/player_login.h"

namespace orvix {

void SyncRemoteData::Reflect(engine::TypeInfo<SyncRemoteData>& type) { type.Base<BootStep>(); }

void SyncRemoteData::OnStep() { CompleteAfter(this, login::SyncRemoteData()); }

}  // namespace orvix
