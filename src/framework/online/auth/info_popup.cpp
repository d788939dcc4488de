/*
 * Wraps one text as the sole popup parameter in Show and unpacks it in SetParams.
 */
#include "framework/online/auth/info_popup.h"

#include <any>

namespace orvix {

void InfoPopup::Reflect(engine::TypeInfo<InfoPopup>& type) {
  type.Base<BasePopup>().Field("infoText", &InfoPopup::infoText);
}

InfoPopup* InfoPopup::Show(std::string content) {
  return ShowWithParamsAndMethod<InfoPopup>(kPopupName, PopupShowMethod::NO_QUEUE, {std::move(content)});
}

void InfoPopup::SetParams(const PopupParams& params) {
  // at throws on an empty list, and any_cast on anything but a std::string.
  const std::string& text = std::any_cast<const std::string&>(params.at(0));
  if (infoText) infoText->SetText(text);
}

}  // namespace orvix
