#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class UserdataUpdateHandler;

// Asks a player who is past the introduction, once in the player's life, to rate the game: after the first
// collection of pending rewards into the counters of this run, and whenever the home pages change.
class CheckRating : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckRating>& type);

  // Nothing while a popup or a lesson shows; otherwise marks the player as asked and opens the rating popup.
  static void CheckGameRating();

  void Start() override;

 private:
  void ListenToCollector(UserdataUpdateHandler& collector);
  void OnCollectDone();
};

}  // namespace game
