#include "game/game_types.h"

#include "game/ads/ads_types.h"
#include "game/level/audio/audio_types.h"
#include "game/level/config/config_types.h"
#include "game/level/effects/effects_types.h"
#include "game/level/hud/hud_types.h"
#include "game/level/play/play_types.h"
#include "game/meta/fortune/fortune_types.h"
#include "game/meta/profile/profile_types.h"
#include "game/meta/shops/shops_types.h"
#include "game/meta/tiles/tiles_types.h"
#include "game/screens/adapt/adapt_types.h"
#include "game/screens/popups/popups_types.h"
#include "game/screens/results/results_types.h"
#include "game/screens/views/views_types.h"
#include "game/state/state_types.h"
#include "game/ui/helpers/helpers_types.h"
#include "game/ui/widgets/widgets_types.h"

namespace game {

void RegisterGameTypes() {
  RegisterAdsTypes();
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
  RegisterResultsTypes();
  RegisterViewsTypes();
  RegisterStateTypes();
  RegisterHelpersTypes();
  RegisterWidgetsTypes();
  // After the popup and widget bases they derive from.
  RegisterFortuneTypes();
  RegisterTilesTypes();
}

}  // namespace game
