/*
 * Enters the promotion's data types and UI components in the engine's type registry, each under
 * its C++ name. The strings repeat those names by hand, so renaming a class leaves its registered
 * name unchanged until the string is changed too.
 */
#include "framework/promotion/promotion_types.h"

#include "engine/core/reflection.h"
#include "framework/promotion/igp_game_info.h"
#include "framework/promotion/igp_resource_manager.h"
#include "framework/promotion/ui_game_rank_point.h"
#include "framework/promotion/ui_game_selection.h"
#include "framework/promotion/ui_game_selection_info.h"

namespace orvix {

void RegisterPromotionTypes() {
  engine::types::Register<IGPGameInfo>("IGPGameInfo");
  engine::types::Register<IGPGameInfos>("IGPGameInfos");
  engine::types::Register<IGPGameSelection>("IGPGameSelection");
  engine::types::Register<TextureData>("TextureData");
  engine::types::Register<UIGameRankPoint>("UIGameRankPoint");
  engine::types::Register<UIGameSelectionInfo>("UIGameSelectionInfo");
  engine::types::Register<UIGameSelection>("UIGameSelection");
}

}  // namespace orvix
