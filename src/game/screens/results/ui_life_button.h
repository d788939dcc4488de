#pragma once

#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/notify/observer.h"

namespace game {

class GameManager;

// The home screen's lives counter: marks when a refill can be bought and opens the lives shop, or tells with a
// floating note why no refill is possible.
class UILifeButton : public engine::Component, public orvix::IObserver {
 public:
  static void Reflect(engine::TypeInfo<UILifeButton>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;
  void Refresh();
  void LifeButtonClick();

  engine::Handle<engine::Button> button;
  engine::Handle<engine::Image> statusICon;
  engine::Handle<engine::Text> lockText;

 private:
  void OnUpdateLife(GameManager& gameManager);
  void PulseButton();
  void Unsubscribe();
  void FloatNote();
};

}  // namespace game
