/*
 * The daily login runs in the login code; this step only ties its own completion to it.
 */
#include "framework/startup/steps/update_user_login.h"

#include "framework/startup/login/player_login.h"

namespace orvix {

void UpdateUserLogin::Reflect(engine::TypeInfo<UpdateUserLogin>& type) { type.Base<BootStep>(); }

void UpdateUserLogin::OnStep() { CompleteAfter(this, login::UpdateUserLogin()); }

}  // namespace orvix
