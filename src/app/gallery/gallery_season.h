#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace app {

// The buttons of the gallery's season page: pass tokens granted as the game grants them, by the pass's points stat,
// so that they fly to the pass button through the collect registry; and the choice between the pass's two lists.
class GallerySeason : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GallerySeason>& type);

  void GrantTokens(int amount);
  void ShowCells();
  void ShowRows();

  engine::Handle<engine::SceneObject> cells;
  engine::Handle<engine::SceneObject> rows;
};

void RegisterGallerySeasonTypes();

}  // namespace app
