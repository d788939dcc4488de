#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/save/base_user_data.h"

namespace orvix {

class Feature;

// Shows a piece of UI, its lock and its buttons by whether a game feature is locked, with the feature's lock
// description. It follows the feature while enabled; a feature the player does not have leaves it untouched.
class UIFeatureInfo : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIFeatureInfo>& type);

  virtual void OnFeatureUpdated(BaseUserData& part);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::SceneObject> uiNode;
  engine::Handle<engine::SceneObject> lockNode;
  std::vector<engine::Handle<engine::Button>> buttons;
  FeatureId featureId;
  bool hideOnLocked = true;
  engine::Handle<engine::Text> lockDescriptionText;

 private:
  engine::LocalizedText* Localizer();

  std::shared_ptr<Feature> feature_;
  // The profile heard, so that disabling lets go of that one even when the store has since made it anew.
  std::weak_ptr<BaseUserData> profile_;
  std::string scope_;
  engine::Handle<engine::LocalizedText> localizer_;
};

}  // namespace orvix
