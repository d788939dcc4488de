#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/save/base_user_data.h"

namespace orvix {

// The player's public profile code, kept up to date while enabled.
class UIProfileID : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIProfileID>& type);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Text> profileId;

 private:
  void OnProfileChanged(BaseUserData& profile);
  BaseUserData::Handler Handler();
};

}  // namespace orvix
