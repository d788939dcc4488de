/*
 * Lets a single fortune path popup be registered as open and sends the player from it into the
 * next level or to the life shop. One handle shared by the whole process ties the functions
 * together: Show and OnCreate fill it, Dismiss and OnHide clear it, Instance reads it. The play
 * button ends in OnPlayClick, which asks NeedsLives which popup comes next.
 */
#include "game/meta/fortune/fortune_path_popup.h"

#include <string>

#include "engine/core/process_reset.h"
#include "engine/scene/scene_object.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

engine::Handle<FortunePathPopup>& Open() {
  static engine::ProcessState<engine::Handle<FortunePathPopup>> open;
  return open.Get();
}

}  // namespace

void FortunePathPopup::Reflect(engine::TypeInfo<FortunePathPopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("levelText", &FortunePathPopup::levelText)
      .Field("playButton", &FortunePathPopup::playButton)
      .Field("fortuneHandler", &FortunePathPopup::fortuneHandler)
      .Method("OnPlayClick", &FortunePathPopup::OnPlayClick);
}

FortunePathPopup* FortunePathPopup::Show() {
  if (FortunePathPopup* open = Open().Get()) return open;
  FortunePathPopup* popup = orvix::BasePopup::Show<FortunePathPopup>(kPopupName, orvix::PopupShowMethod::QUEUE);
  Open() = engine::Handle<FortunePathPopup>(popup);
  return popup;
}

void FortunePathPopup::Dismiss() {
  FortunePathPopup* open = Open().Get();
  // Cleared before the hide begins, so Instance already gives null and a Show from here on asks
  // for a new popup instead of returning the closing one.
  Open() = nullptr;
  if (open) open->Hide();
}

FortunePathPopup* FortunePathPopup::Instance() { return Open().Get(); }

bool FortunePathPopup::NeedsLives() {
  UserSaveData* record = UserSaveData::Ins();
  // Without a save record only the life count decides: 0 lives then means that lives are needed.
  bool unlimited = record && !UserSaveData::RunOut(record->healthProtectTime);
  return Life::Value() <= 0 && !unlimited;
}

void FortunePathPopup::OnCreate() {
  orvix::BasePopup::OnCreate();
  // Opened by name from a scene button it is still the one open.
  if (!Open()) Open() = engine::Handle<FortunePathPopup>(*this);
  if (playButton) playButton->onClick.Add([this] { OnPlayClick(); }, this);
}

void FortunePathPopup::OnEnable() {
  if (levelText) levelText->SetParameter("Level", std::to_string(UserProperty::Level().AsInt()));
}

void FortunePathPopup::OnPlayClick() {
  Hide();
  // Asked at the click and not at opening, so a life gained while the popup was up counts.
  if (NeedsLives()) {
    ShopLifePopup::Show(true, false, true, false);
  } else {
    LevelPlayPopup::Show(true, false);
  }
}

void FortunePathPopup::OnHide() {
  // The comparison keeps a popup that hides late from wiping the entry of a newer one.
  if (Open().Get() == this) Open() = nullptr;
  orvix::BasePopup::OnHide();
}

}  // namespace game
