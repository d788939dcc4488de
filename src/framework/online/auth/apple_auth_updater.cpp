/*
 * Forwards each frame's update to the static SignInWithAppleHelper; the component keeps no state
 * of its own.
 */
#include "framework/online/auth/apple_auth_updater.h"

#include "framework/online/auth/sign_in_with_apple_helper.h"

namespace orvix {

void AppleAuthUpdater::Reflect(engine::TypeInfo<AppleAuthUpdater>& type) { type.Base<engine::Component>(); }

void AppleAuthUpdater::Update() { SignInWithAppleHelper::Update(); }

}  // namespace orvix
