/*
 * Switches one calendar cell between empty, finished, future and playable. Each state with a day
 * first goes through SetDay and then Mark, which sets both notes, tappability and label colour
 * together, so nothing of the former state is left when a cell is reused for another month.
 */
#include "game/meta/daily/ui_daily_puzzle_day.h"

#include <string>

#include "engine/scene/scene_object.h"

namespace game {

void UIDailyPuzzleDay::Reflect(engine::TypeInfo<UIDailyPuzzleDay>& type) {
  type.Base<engine::Component>()
      .Field("button", &UIDailyPuzzleDay::button)
      .Field("selectedNote", &UIDailyPuzzleDay::selectedNote)
      .Field("completeNote", &UIDailyPuzzleDay::completeNote)
      .Field("futureNote", &UIDailyPuzzleDay::futureNote)
      .Field("label", &UIDailyPuzzleDay::label)
      .Field("day", &UIDailyPuzzleDay::day)
      .Field("normalColor", &UIDailyPuzzleDay::normalColor)
      .Field("notReachColor", &UIDailyPuzzleDay::notReachColor)
      .Field("selectedColor", &UIDailyPuzzleDay::selectedColor)
      .Field("finishColor", &UIDailyPuzzleDay::finishColor);
}

void UIDailyPuzzleDay::SetDay(int value) {
  // An earlier month may have left this place empty, with its button object switched off.
  if (button) button->Owner().SetActive(true);
  day = value;
  if (label) label->SetText(std::to_string(value));
  if (selectedNote) selectedNote->SetActive(false);
}

void UIDailyPuzzleDay::Deactive() {
  // The day and label keep their old values; SetDay renews them when the place is used again.
  if (button) button->Owner().SetActive(false);
}

void UIDailyPuzzleDay::HaveComplete(int value) {
  SetDay(value);
  Mark(true, false, false, finishColor);
}

void UIDailyPuzzleDay::NotReach(int value) {
  SetDay(value);
  Mark(false, true, false, notReachColor);
}

void UIDailyPuzzleDay::Set(int value) {
  SetDay(value);
  Mark(false, false, true, normalColor);
}

void UIDailyPuzzleDay::Selected() {
  if (selectedNote) selectedNote->SetActive(true);
  if (label) label->color = selectedColor;
}

void UIDailyPuzzleDay::UnSelected() {
  if (selectedNote) selectedNote->SetActive(false);
  // Returns to the normal colour whatever the cell's state, which suits playable cells only, the
  // ones that Set makes tappable.
  if (label) label->color = normalColor;
}

void UIDailyPuzzleDay::Mark(bool complete, bool future, bool tappable, engine::Color color) {
  if (completeNote) completeNote->SetActive(complete);
  if (futureNote) futureNote->SetActive(future);
  if (button) button->interactable = tappable;
  if (label) label->color = color;
}

}  // namespace game
