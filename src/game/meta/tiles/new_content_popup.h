#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "game/meta/tiles/new_content_type.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

class UINewTiles;

// Follows a won normal level while a tile set is still to come: how far the next set is, and the set itself once
// it is reached.
class NewContentPopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "NewContent";

  static void Reflect(engine::TypeInfo<NewContentPopup>& type);

  // Queued behind the popups before it.
  static NewContentPopup* Show(NewContentType newContentType);
  void SetData(NewContentType type);

  void OnShow() override;

  engine::Handle<engine::Button> nextButton;
  engine::Handle<UINewTiles> uiNewTiles;
  NewContentType newContentType = NewContentType::NewTilesProgress;
};

}  // namespace game
