/*
 * Switches the gacha page between its parts by index and adds coins to the player's "Coin"
 * currency, then has the wheel and the box price redraw.
 */
#include "app/gallery/gallery_gacha.h"

#include <cstddef>
#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/player/currency/user_currency.h"

namespace app {

void GalleryGacha::Reflect(engine::TypeInfo<GalleryGacha>& type) {
  type.Base<engine::Component>()
      .Field("wheel", &GalleryGacha::wheel)
      .Field("boxes", &GalleryGacha::boxes)
      .Field("parts", &GalleryGacha::parts)
      .Method("ShowPart", &GalleryGacha::ShowPart)
      .Method("ShowWheel", &GalleryGacha::ShowWheel)
      .Method("ShowBoxes", &GalleryGacha::ShowBoxes)
      .Method("AddCoins", &GalleryGacha::AddCoins);
}

void GalleryGacha::Start() { ShowPart(0); }

void GalleryGacha::ShowPart(int index) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // An index that matches no entry, such as -1, leaves every set part hidden; an unset handle is
    // skipped.
    if (parts[i]) parts[i]->SetActive(static_cast<int>(i) == index);
  }
}

void GalleryGacha::AddCoins(int amount) {
  if (std::shared_ptr<orvix::Currency> coins = orvix::UserCurrency::Get("Coin")) {
    coins->AddValue(amount, true, orvix::UnitApplyType::Single);
  }
  // The redraws come after the addition, so that they work from the new balance.
  if (wheel) wheel->UpdateUI();
  if (boxes && boxes->price) boxes->price->UpdateUI();
}

void RegisterGalleryGachaTypes() { engine::types::Register<GalleryGacha>("GalleryGacha"); }

}  // namespace app
