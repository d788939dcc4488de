/*
 * Registers the widget with the star chest as its base; its behaviour is inherited.
 */
#include "game/ui/widgets/progressbar_invite.h"

namespace game {

void ProgressbarInvite::Reflect(engine::TypeInfo<ProgressbarInvite>& type) { type.Base<UIStarChest>(); }

}  // namespace game
