#pragma once

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/ui/prices/ui_rating.h"

namespace game {

// The rating popup's star picker: as the framework's, and a rating that sends the player to the store review is
// also told to onOpenStore, before onRated, so that the popup grants its bonus before it closes.
class UIRatingCustom : public orvix::UIRating {
 public:
  static void Reflect(engine::TypeInfo<UIRatingCustom>& type);

  void Start() override;

  void DoRate();

  engine::Event<> onOpenStore;
};

}  // namespace game
