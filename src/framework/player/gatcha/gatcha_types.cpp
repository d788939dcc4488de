/*
 * Registers the four gacha classes with the engine's type registry, each under a string equal to
 * its class name.
 */
#include "framework/player/gatcha/gatcha_types.h"

#include "framework/player/gatcha/lucky_box.h"
#include "framework/player/gatcha/lucky_boxes.h"
#include "framework/player/gatcha/spin.h"
#include "framework/player/gatcha/user_gatcha.h"

namespace orvix {

void RegisterGatchaTypes() {
  engine::types::Register<Spin>("Spin");
  engine::types::Register<LuckyBox>("LuckyBox");
  engine::types::Register<LuckyBoxes>("LuckyBoxes");
  engine::types::Register<UserGatcha>("UserGatcha");
}

}  // namespace orvix
