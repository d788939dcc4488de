/*
 * Shows a reward's name in a popup label. PresentRewards fills the framework's static request
 * slots with callbacks; when a slot is called, its callback passes the name as the single popup
 * parameter, and SetParams reads it back from there.
 */
#include "app/gallery/gallery_tooltip.h"

#include <any>
#include <memory>
#include <string>

#include "framework/data/definitions/currency_definition.h"
#include "framework/data/features/chest_detail.h"
#include "framework/data/items/item_detail.h"
#include "framework/data/items/random_detail.h"
#include "framework/data/schema/property_details.h"
#include "framework/player/navigation/tooltip.h"

namespace app {

void GalleryTooltip::Reflect(engine::TypeInfo<GalleryTooltip>& type) {
  type.Base<orvix::BaseTooltip>().Field("label", &GalleryTooltip::label);
}

void GalleryTooltip::SetParams(const orvix::PopupParams& params) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The parameter
  // must hold a std::string exactly; a string literal stored as const char* would not match, and
  // the label would keep its old text.
  const std::string* text = params.empty() ? nullptr : std::any_cast<std::string>(&params.front());
  if (label && text) label->SetText(*text);
}

void GalleryTooltip::PresentRewards(const std::string& popupName) {
  // The name is captured by value because the callbacks outlive this call, and each slot below
  // holds its own copy of show.
  auto show = [popupName](engine::SceneObject* anchor, const std::string& text) {
    orvix::BaseTooltip::ShowWithParams(popupName, anchor, {text});
  };
  // Assigning replaces the slot's former callback, so the last call to PresentRewards decides
  // which popup opens. The callbacks read the detail's name unchecked, so requests must pass a
  // detail that is not null.
  orvix::Tooltip::requestChestTooltip() =
      [show](engine::SceneObject* anchor, std::shared_ptr<orvix::ChestDetail> chest) { show(anchor, chest->name); };
  orvix::Tooltip::requestItemTooltip() = [show](engine::SceneObject* anchor, std::shared_ptr<orvix::ItemDetail> item) {
    show(anchor, item->name);
  };
  orvix::Tooltip::requestRandomItemTooltip() =
      [show](engine::SceneObject* anchor, std::shared_ptr<orvix::RandomDetail> random) { show(anchor, random->name); };
  orvix::Tooltip::requestCurrencyTooltip() = [show](engine::SceneObject* anchor,
                                                    std::shared_ptr<orvix::CurrencyDefinition> currency) {
    show(anchor, currency->name);
  };
  orvix::Tooltip::requestStatTooltip() = [show](engine::SceneObject* anchor, std::shared_ptr<orvix::StatDetail> stat) {
    show(anchor, stat->name);
  };
}

}  // namespace app
