/*
 * Writes one user stat into a label on each notification for that stat. The value is read anew
 * from the profile and handed as text to the virtual UpdateText.
 */
#include "framework/ui/widgets/ui_user_stat.h"

#include <memory>

#include "framework/foundation/text/string_ext.h"
#include "framework/player/profile/user_data.h"

namespace orvix {

void UIUserStat::Reflect(engine::TypeInfo<UIUserStat>& type) {
  type.Base<engine::Component>()
      .Field("stat", &UIUserStat::stat)
      .Field("prefix", &UIUserStat::prefix)
      .Field("suffix", &UIUserStat::suffix)
      .Field("target", &UIUserStat::target)
      .Method("UpdateText", &UIUserStat::UpdateText);
}

void UIUserStat::OnEnable() {
  if (stat.id == -1) return;
  if (std::shared_ptr<UserData> profile = UserData::Ins()) profile->Subscribe(*this, {stat.ToString()});
}

void UIUserStat::OnDisable() {
  if (stat.id == -1) return;
  if (std::shared_ptr<UserData> profile = UserData::Ins()) profile->Unsubscribe(*this);
}

void UIUserStat::OnNotify(IObservable&, std::span<const std::string>) {
  if (!target) return;
  // A stat with no text form is passed on as an empty string, leaving just the prefix and suffix
  // here.
  UpdateText(UserData::Stat(stat.id).ToString().value_or(""));
}

void UIUserStat::UpdateText(const std::string& statValue) {
  // Checked again because UpdateText can also be called on its own, as a reflected method.
  if (!target) return;
  target->SetText(StringExt::ToLocalized(prefix, false) + statValue + StringExt::ToLocalized(suffix, false));
}

}  // namespace orvix
