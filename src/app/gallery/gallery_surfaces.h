#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/ui/features/ui_unlock_info.h"

namespace app {

// The buttons of the gallery's surfaces page: popups by each show method, a drawer, a toast, a tooltip, and a game
// actions that move the daily quests so that the quest progress drawer slides in.
class GallerySurfaces : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GallerySurfaces>& type);

  void ShowQueued(std::string name);
  void ShowOnTop(std::string name);
  void ShowWhenEmpty(std::string name);
  void OpenDrawer(std::string name);
  void ShowToast(std::string name);
  // A tooltip pointing at the object of that path.
  void ShowTooltip(std::string targetPath);
  void MoveQuests();

  // Shows the unlock condition of unlockId in unlockInfo, and makes the gallery's tooltip the presenter of rewards.
  void Start() override;

  std::string tooltip = "GalleryTooltip";
  engine::Handle<orvix::UIUnlockInfo> unlockInfo;
  int unlockId = -1;
};

void RegisterGallerySurfacesTypes();

}  // namespace app
