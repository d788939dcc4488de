#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/color.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// One cell of the daily-puzzle calendar: a day of the shown month that is finished, still to come or playable, or
// an empty place before the first or after the last day.
class UIDailyPuzzleDay : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIDailyPuzzleDay>& type);

  // Shows the cell as that day, with no mark.
  void SetDay(int value);
  // An empty place: the cell shows nothing.
  void Deactive();
  void HaveComplete(int value);
  void NotReach(int value);
  // A day that can be played.
  void Set(int value);
  void Selected();
  void UnSelected();

  engine::Handle<engine::Button> button;
  engine::Handle<engine::SceneObject> selectedNote;
  engine::Handle<engine::SceneObject> completeNote;
  engine::Handle<engine::SceneObject> futureNote;
  engine::Handle<engine::Text> label;
  int day = 0;
  engine::Color normalColor;
  engine::Color notReachColor;
  engine::Color selectedColor;
  engine::Color finishColor;

 private:
  void Mark(bool complete, bool future, bool tappable, engine::Color color);
};

}  // namespace game
