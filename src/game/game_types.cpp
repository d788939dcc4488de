#include "game/game_types.h"

#include "game/ads/ads_types.h"
#include "game/level/audio/audio_types.h"
#include "game/level/collect/collect_types.h"
#include "game/level/config/config_types.h"
#include "game/level/effects/effects_types.h"
#include "game/level/hud/hud_types.h"
#include "game/level/play/play_types.h"
#include "game/screens/adapt/adapt_types.h"
#include "game/screens/home/home_types.h"
#include "game/screens/popups/popups_types.h"
#include "game/screens/views/views_types.h"
#include "game/state/state_types.h"
#include "game/ui/helpers/helpers_types.h"
#include "game/ui/widgets/widgets_types.h"

namespace game {

void RegisterGameTypes() {
  RegisterAdsTypes();
  RegisterAudioTypes();
  RegisterCollectTypes();
  RegisterConfigTypes();
  RegisterEffectsTypes();
  RegisterHudTypes();
  RegisterPlayTypes();
  RegisterAdaptTypes();
  RegisterHomeTypes();
  RegisterPopupsTypes();
  RegisterViewsTypes();
  RegisterStateTypes();
  RegisterHelpersTypes();
  RegisterWidgetsTypes();
}

}  // namespace game
