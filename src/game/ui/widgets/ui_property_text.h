#pragma once

#include <span>
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/foundation/notify/observer.h"

namespace game {

// A user stat between two words, "Level 12 done", each word with its blank only when it is there.
class UIPropertyText : public engine::Component, public orvix::IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIPropertyText>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnNotify(orvix::IObservable& subject, std::span<const std::string> scopes) override;

  engine::Handle<engine::Text> text;
  orvix::UserStatId userStatId{-1};
  std::string firstString;
  std::string lastString;
};

}  // namespace game
