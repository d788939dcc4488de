/*
 * Shows a month chest as out of reach, claimable or claimed, and runs its wobble. Each state stops
 * the old wobble before setting what is visible, and only the claimable one starts a new wobble,
 * which pauses while the component is disabled.
 */
#include "game/meta/daily/ui_daily_puzzle_reward_slot.h"

#include "engine/scene/scene_object.h"
#include "game/screens/results/chest_wobble.h"

namespace game {

void UIDailyPuzzleRewardSlot::Reflect(engine::TypeInfo<UIDailyPuzzleRewardSlot>& type) {
  type.Base<engine::Component>()
      .Field("closeChest", &UIDailyPuzzleRewardSlot::closeChest)
      .Field("openChest", &UIDailyPuzzleRewardSlot::openChest)
      .Field("dayNote", &UIDailyPuzzleRewardSlot::dayNote)
      .Field("numDay", &UIDailyPuzzleRewardSlot::numDay);
}

// A chest that can be claimed goes on wobbling when it shows again.
void UIDailyPuzzleRewardSlot::OnEnable() {
  if (wobble_) wobble_.Play();
}

// Paused rather than ended, so that OnEnable can take it up again.
void UIDailyPuzzleRewardSlot::OnDisable() { wobble_.Pause(); }

void UIDailyPuzzleRewardSlot::NotReach() {
  ResetChest();
  Show(true, false, true);
}

void UIDailyPuzzleRewardSlot::HaveClaimed() {
  ResetChest();
  Show(false, false, false);
}

void UIDailyPuzzleRewardSlot::CanClaim() {
  ResetChest();
  Show(true, true, false);
  // Comes after Show, which has switched the closed chest on, and after ResetChest, so a repeated
  // call does not stack wobbles.
  if (closeChest) WobbleChest(wobble_, engine::Handle<engine::SceneObject>(closeChest->Owner()));
}

void UIDailyPuzzleRewardSlot::ResetChest() { StopChestWobble(wobble_, closeChest ? &closeChest->Owner() : nullptr); }

void UIDailyPuzzleRewardSlot::Show(bool closed, bool tappable, bool note) {
  if (closeChest) {
    closeChest->Owner().SetActive(closed);
    closeChest->interactable = tappable;
  }
  // The open chest is the opposite of the closed one, so exactly one of them is switched on when
  // both are set.
  if (openChest) openChest->SetActive(!closed);
  if (dayNote) dayNote->Owner().SetActive(note);
}

}  // namespace game
