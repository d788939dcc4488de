#pragma once

#include "engine/core/reflection.h"
#include "game/screens/popups/base_popup_ext.h"
#include "game/ui/widgets/ui_rating_custom.h"

namespace game {

// Asks the player for a star rating; a rating good enough to be sent to the store review earns the rating bonus.
class RatingPopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "Rating";
  // The bonus bundle a store review earns.
  static constexpr const char* kBonusName = "rating";

  static void Reflect(engine::TypeInfo<RatingPopup>& type);

  static RatingPopup* Show();

  void Start() override;

  engine::Handle<UIRatingCustom> UIRating;

 private:
  void OnOpenStore();
};

}  // namespace game
