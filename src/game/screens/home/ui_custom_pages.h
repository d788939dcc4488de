#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "framework/ui/controls/tabs/ui_pages.h"
#include "framework/ui/controls/tabs/ui_tab_item.h"

namespace game {

// The home view's swipeable pages: a change of page can ask for the player's name or a rating, and tells the level
// hub when the room page is entered or left.
class UICustomPages : public orvix::UIPages {
 public:
  static void Reflect(engine::TypeInfo<UICustomPages>& type);

  void OnEnable() override;
  void OnDisable() override;

  void OnPageWillChange(orvix::UITabItem* tabItem);

  // The page shown before the current change.
  std::string lastTabName;
};

}  // namespace game
