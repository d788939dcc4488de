#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/ui/popups/base_popup.h"

namespace orvix {

// One line of news for the player, over everything; the account dialogs show their results in it.
class InfoPopup : public BasePopup {
 public:
  static constexpr const char* kPopupName = "Info";

  static void Reflect(engine::TypeInfo<InfoPopup>& type);

  static InfoPopup* Show(std::string content);

  // The first parameter is the text to show.
  void SetParams(const PopupParams& params) override;

  engine::Handle<engine::Text> infoText;
};

}  // namespace orvix
