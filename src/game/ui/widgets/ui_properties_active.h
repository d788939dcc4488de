#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/foundation/notify/observer.h"

namespace game {

// Shows its own object exactly while a user stat has one value. It listens for its whole life, so that it comes
// back after hiding itself.
class UIPropertiesActive : public engine::Component, public orvix::IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIPropertiesActive>& type);

  void OnCreate() override;
  void OnDestroy() override;
  void OnNotify(orvix::IObservable& subject, std::span<const std::string> scopes) override;

  orvix::UserStatId statId{-1};
  std::int32_t activeValue = 0;
};

}  // namespace game
