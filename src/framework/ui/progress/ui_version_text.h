#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// The app's version as "v1.0.0". The app states its version once at start-up, from its build settings.
class UIVersionText : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIVersionText>& type);

  static const std::string& AppVersion();
  static void SetAppVersion(std::string version);

  void OnCreate() override;

  engine::Handle<engine::Text> versionTxt;
};

}  // namespace orvix
