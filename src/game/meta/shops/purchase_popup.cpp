/*
 * Shows the outcome of a purchase from four values that travel as popup parameters: Show packs
 * them, SetParams unpacks them by position and OnShow writes them to the widgets. The popup on
 * show is kept in one shared handle, set in OnShow and cleared in OnHide, through which ins and
 * Dismiss reach it. With showCollectAnim set, the purchase success event is raised when the note
 * hides, so its listeners react only then.
 */
#include "game/meta/shops/purchase_popup.h"

#include <any>
#include <utility>

#include "engine/canvas/localized_text.h"
#include "engine/core/process_reset.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_object.h"
#include "framework/panels/collect/collecting_manager.h"
#include "game/state/purchase_handler.h"

namespace game {
namespace {

engine::Handle<PurchasePopup>& Instance() {
  static engine::ProcessState<engine::Handle<PurchasePopup>> instance;
  return instance.Get();
}

// A line given as a term reads in the player's language, also after a change while the popup is open; any other
// line is shown as it stands.
void ShowLine(const engine::Handle<engine::Text>& text, const std::string& line) {
  if (!text) return;
  auto* localized = text->Owner().GetComponent<engine::LocalizedText>();
  if (localized && engine::Localization::Get().HasTerm(line)) {
    localized->SetTerm(line);
    return;
  }
  // An earlier term is cleared before the plain line is written, so that it does not go on
  // governing this text.
  if (localized) localized->SetTerm("");
  text->SetText(line);
}

template <typename T>
T ParamAt(const orvix::PopupParams& params, std::size_t index, T fallback) {
  if (index >= params.size()) return fallback;
  // The stored type must be exactly T: an int passed where a bool is read, or a const char* where
  // a std::string is read, gives the fallback.
  if (const T* value = std::any_cast<T>(&params[index])) return *value;
  return fallback;
}

}  // namespace

void PurchasePopup::Reflect(engine::TypeInfo<PurchasePopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("okButton", &PurchasePopup::okButton)
      .Field("titleText", &PurchasePopup::titleText)
      .Field("messText", &PurchasePopup::messText)
      .Field("xIcon", &PurchasePopup::xIcon);
}

PurchasePopup* PurchasePopup::Show(std::string title, std::string mess, bool success, bool showCollectAnim) {
  // The order here is the order of the indexes in SetParams, so the two change together.
  return orvix::BasePopup::ShowWithParamsAndMethod<PurchasePopup>(
      kPopupName, orvix::PopupShowMethod::NO_QUEUE,
      {std::any(std::move(title)), std::any(std::move(mess)), std::any(success), std::any(showCollectAnim)});
}

void PurchasePopup::Dismiss() {
  if (PurchasePopup* popup = ins()) popup->Hide();
}

PurchasePopup* PurchasePopup::ins() { return Instance().Get(); }

void PurchasePopup::Start() {
  if (okButton) okButton->onClick.Add([this] { Hide(); }, this);
}

void PurchasePopup::SetParams(const orvix::PopupParams& params) {
  titleString = ParamAt<std::string>(params, 0, "");
  messString = ParamAt<std::string>(params, 1, "");
  success = ParamAt<bool>(params, 2, false);
  showCollectAnim = ParamAt<bool>(params, 3, false);
}

void PurchasePopup::OnShow() {
  Instance() = engine::Handle<PurchasePopup>(this);
  ShowLine(titleText, titleString);
  ShowLine(messText, messString);
  if (xIcon) xIcon->Owner().SetActive(!success);
}

void PurchasePopup::OnHide() {
  orvix::BasePopup::OnHide();
  // The event comes before the collecting manager is notified, so listeners have handled the
  // purchase by the time the collecting starts.
  if (showCollectAnim) {
    PurchaseHandler::onPurchaseSuccess().Raise();
    if (orvix::CollectingManager* collect = orvix::CollectingManager::Ins()) collect->NotifyAll();
  }
  // A newer popup may have taken the handle over in its own OnShow; an older one that hides later
  // must not clear it.
  if (Instance().Get() == this) Instance() = {};
}

}  // namespace game
