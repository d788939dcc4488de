#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// The note after a purchase: a title, a message and, for a failure, a cross; closing it lets the gains fly.
class PurchasePopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "Purchase";

  static void Reflect(engine::TypeInfo<PurchasePopup>& type);

  static PurchasePopup* Show(std::string title, std::string mess, bool success, bool showCollectAnim);
  static void Dismiss();
  // The open popup; null when none.
  static PurchasePopup* ins();

  void Start() override;
  void SetParams(const orvix::PopupParams& params) override;
  void OnShow() override;
  void OnHide() override;

  engine::Handle<engine::Button> okButton;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> messText;
  engine::Handle<engine::Image> xIcon;

 private:
  std::string titleString;
  std::string messString;
  bool success = false;
  bool showCollectAnim = false;
};

}  // namespace game
