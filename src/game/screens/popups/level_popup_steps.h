#pragma once

#include <string_view>
#include <type_traits>

#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "game/screens/popups/level_end_types.h"

// Small steps that the level's result popups share.
namespace game {

template <typename T>
engine::SceneObject* ObjectOf(const engine::Handle<T>& handle) {
  if constexpr (std::is_same_v<T, engine::SceneObject>) {
    return handle.Get();
  } else {
    T* component = handle.Get();
    return component ? &component->Owner() : nullptr;
  }
}

// Scale 0 and inactive: the state from which a button pops in.
void HideAtRest(engine::SceneObject* object);
template <typename T>
void HideAtRest(const engine::Handle<T>& handle) {
  HideAtRest(ObjectOf(handle));
}

// Active at full size at once.
void ShowAtOnce(engine::SceneObject* object);
template <typename T>
void ShowAtOnce(const engine::Handle<T>& handle) {
  ShowAtOnce(ObjectOf(handle));
}

// Active at once and scaling up to 1.
void PopIn(engine::SceneObject* object, float seconds);
template <typename T>
void PopIn(const engine::Handle<T>& handle, float seconds) {
  PopIn(ObjectOf(handle), seconds);
}

// Pops buttons in one after another on a sequence. Each waits in its place at scale 0 from the start, so that the
// panel's layout is sized for the whole set at once and nothing moves as they come in.
struct PopStep {
  engine::Sequence& sequence;
  float seconds;

  void Append(engine::SceneObject* object);
  template <typename T>
  void Append(const engine::Handle<T>& handle) {
    Append(ObjectOf(handle));
  }
};

// The continue price on a button's label, red while the player cannot pay it.
void ShowPrice(engine::SceneObject& button, int cost);

// A term on a text, through its localised-text component when it has one.
void ShowTerm(const engine::Handle<engine::Text>& text, std::string_view term);

// Goes on with the lost level: more time after a time-up, an emptied tray after a full one.
void ContinueLevel(LevelLoseType loseType);

}  // namespace game
