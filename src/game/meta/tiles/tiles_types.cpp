/*
 * Enters the tile-set classes and the enum for the popup's view in the engine's type registry.
 */
#include "game/meta/tiles/tiles_types.h"

#include "engine/core/field_codec.h"
#include "engine/core/reflection.h"
#include "game/meta/tiles/new_content_controller.h"
#include "game/meta/tiles/new_content_popup.h"
#include "game/meta/tiles/new_content_type.h"
#include "game/meta/tiles/ui_new_tiles.h"

namespace game {

void RegisterTilesTypes() {
  using engine::types::Register;
  // NewContentPopup exposes a field of this enum, so a new view needs a name here as well.
  engine::RegisterEnum<NewContentType>(
      {{"NewTilesProgress", NewContentType::NewTilesProgress}, {"NewTilesClaim", NewContentType::NewTilesClaim}});
  Register<NewContentController>("NewContentController");
  Register<UINewTiles>("UINewTiles");
  Register<NewContentPopup>("NewContentPopup");
}

}  // namespace game
