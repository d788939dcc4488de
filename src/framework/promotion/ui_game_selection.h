#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/promotion/ui_game_selection_info.h"

namespace orvix {

// Two promoted games drawn at random from the fetched list; both slots stay hidden until there are two to show.
class UIGameSelection : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIGameSelection>& type);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<UIGameSelectionInfo> game1;
  engine::Handle<UIGameSelectionInfo> game2;
  bool fechtDoneListenning = false;

 private:
  void OnFetchDone();
  void UpdateSelection();
  void ShowSlots(bool shown);
};

}  // namespace orvix
