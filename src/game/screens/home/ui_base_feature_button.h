#pragma once

#include <functional>

#include "engine/canvas/button.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/save/base_user_data.h"
#include "game/screens/home/feature_unlock.h"

namespace game {

// A home button of a feature that unlocks with the player's progress: hidden (and out of the layout) below the
// feature's unlock level, and, once reached by a level just won, hidden in its place until its unlock animation
// has played.
class UIBaseFeatureButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIBaseFeatureButton>& type);

  // The level of completed levels from which the feature is open.
  static int GetFeatureLevelUnlock(FeatureUnlock feature);

  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void UpdateUI();
  void OnLevelChanged(orvix::BaseUserData& data);
  // Opens the feature; nothing here.
  virtual void ButtonHandler() {}
  // Pops the button in; then, unless a popup is on screen, opens the feature and calls complete.
  virtual void UnlockFeatureAnimation(std::function<void()> complete);

  engine::Handle<engine::Button> button;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::LayoutElement> layoutElement;
  int levelUnlock = 0;
  bool isPlayAnimation = false;
  FeatureUnlock featureUnlock = FeatureUnlock::None;
  // Optional: the locked plate's caption, given the unlock level as its "Level" parameter; hidden for a feature
  // that cannot be reached.
  engine::Handle<engine::LocalizedText> lockText;

 private:
  void FinishUnlockAnimation(const std::function<void()>& complete);
  void ShowUnlockLevel();
};

}  // namespace game
