#include "game/game_types.h"

#include "game/ads/ads_types.h"
#include "game/boot/boot_types.h"
#include "game/level/audio/audio_types.h"
#include "game/level/config/config_types.h"
#include "game/level/effects/effects_types.h"
#include "game/level/hud/hud_types.h"
#include "game/level/play/play_types.h"
#include "game/meta/profile/profile_types.h"
#include "game/meta/shops/shops_types.h"
#include "game/screens/adapt/adapt_types.h"
#include "game/screens/popups/popups_types.h"
#include "game/screens/views/views_types.h"
#include "game/state/state_types.h"
#include "game/ui/helpers/helpers_types.h"
#include "game/ui/widgets/widgets_types.h"

namespace game {

void RegisterGameTypes() {
  RegisterAdsTypes();
  RegisterBootTypes();
  RegisterAudioTypes();
  RegisterConfigTypes();
  RegisterEffectsTypes();
  RegisterHudTypes();
  RegisterPlayTypes();
  RegisterProfileTypes();
  RegisterAdaptTypes();
  RegisterPopupsTypes();
  // After the popups: the coin shop derives the game's popup base.
  RegisterShopsTypes();
  RegisterViewsTypes();
  RegisterStateTypes();
  RegisterHelpersTypes();
  RegisterWidgetsTypes();
}

}  // namespace game
