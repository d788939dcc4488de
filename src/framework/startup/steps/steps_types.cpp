/*
 * Registers the boot steps, and the consent bridge that SystemBoot uses, under the text names of
 * their classes.
 */
#include "framework/startup/steps/steps_types.h"

#include "engine/core/reflection.h"
#include "framework/startup/steps/authenticate_user.h"
#include "framework/startup/steps/consent_info_updator.h"
#include "framework/startup/steps/sync_remote_data.h"
#include "framework/startup/steps/system_boot.h"
#include "framework/startup/steps/update_post_login.h"
#include "framework/startup/steps/update_user_login.h"

namespace orvix {

void RegisterBootStepsTypes() {
  engine::types::Register<SystemBoot>("SystemBoot");
  // Not a boot step itself: SystemBoot asks it for the consent and waits for its event.
  engine::types::Register<ConsentInfoUpdator>("ConsentInfoUpdator");
  engine::types::Register<AuthenticateUser>("AuthenticateUser");
  engine::types::Register<SyncRemoteData>("SyncRemoteData");
  engine::types::Register<UpdateUserLogin>("UpdateUserLogin");
  engine::types::Register<UpdatePostLogin>("UpdatePostLogin");
}

}  // namespace orvix
