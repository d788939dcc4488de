#pragma once

#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "framework/foundation/notify/observer.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// Refills the lives for coins. It remembers how it was opened, so that buying or backing out leads back to the
// start of the level the player was about to play.
class ShopLifePopup : public orvix::BasePopup, public orvix::IObserver {
 public:
  static constexpr const char* kPopupName = "ShopLife";

  static void Reflect(engine::TypeInfo<ShopLifePopup>& type);

  static ShopLifePopup* Show(bool playClick, bool dailyPuzzle, bool inhome, bool isRestart);
  // The open popup; null when none.
  static ShopLifePopup* ins();

  void CheckInfLife();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShow() override;
  void OnHide() override;
  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;

  int RefillLifeCost() const { return refillLifeCost; }

  engine::Handle<engine::SceneObject> bg;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> costText;
  engine::Handle<engine::Button> buyButton;
  engine::Handle<engine::Button> backButton;

 private:
  void OnClickBuy();
  void OnClickBack();
  void RefreshCostColor();
  static void ShowStartPopup(bool dailyPuzzle, bool fromHome, bool restart);

  bool inHome = false;
  bool playClick = false;
  bool DPMode = false;
  bool isRestart = false;
  int refillLifeCost = 0;
};

}  // namespace game
