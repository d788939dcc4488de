#pragma once

#include <span>
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/foundation/notify/observer.h"

namespace orvix {

// A user stat as text between a prefix and a suffix, either of which may be a localisation term. It follows the
// stat while enabled; without a stat it shows what the scene gave it.
class UIUserStat : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIUserStat>& type);

  void OnNotify(IObservable& subject, std::span<const std::string> scopes) override;
  void OnEnable() override;
  void OnDisable() override;

  // Derived widgets may format the value their own way.
  virtual void UpdateText(const std::string& statValue);

  UserStatId stat{-1};
  std::string prefix;
  std::string suffix;
  engine::Handle<engine::Text> target;
};

}  // namespace orvix
