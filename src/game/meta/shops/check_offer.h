#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Opens the day's special offer each time the player comes to the main screen while the offer is on sale.
class CheckOffer : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckOffer>& type);

  // On sale: its period has run out and the new player's introduction is over.
  static bool OfferDue();

  void OnCreate() override;

  void OnGoToMain();
};

}  // namespace game
