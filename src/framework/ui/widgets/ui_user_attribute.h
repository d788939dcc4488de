#pragma once

#include <span>
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/foundation/notify/observer.h"

namespace orvix {

// A user attribute as text, in a plain label, a rich one, or both; it follows the attribute while enabled.
class UIUserAttribute : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIUserAttribute>& type);

  void OnNotify(IObservable& subject, std::span<const std::string> scopes) override;
  void OnEnable() override;
  void OnDisable() override;

  UserAttributeId attribute{0};
  engine::Handle<engine::Text> target;
  engine::Handle<engine::Text> richTarget;
};

}  // namespace orvix
