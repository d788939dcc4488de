/*
 * Writes a user stat into a text, with an optional word on either side. It is subscribed to the
 * profile only while enabled, and each notification builds the whole line anew from the current
 * stat.
 */
#include "game/ui/widgets/ui_property_text.h"

#include <memory>

#include "framework/player/profile/user_data.h"

namespace game {

void UIPropertyText::Reflect(engine::TypeInfo<UIPropertyText>& type) {
  type.Base<engine::Component>()
      .Field("text", &UIPropertyText::text)
      .Field("userStatId", &UIPropertyText::userStatId)
      .Field("firstString", &UIPropertyText::firstString)
      .Field("lastString", &UIPropertyText::lastString);
}

void UIPropertyText::OnEnable() {
  if (std::shared_ptr<orvix::UserData> profile = orvix::UserData::Ins()) {
    profile->Subscribe(*this, {userStatId.ToString()});
  }
}

void UIPropertyText::OnDisable() {
  if (std::shared_ptr<orvix::UserData> profile = orvix::UserData::Ins()) profile->Unsubscribe(*this);
}

// The scopes are ignored, since the subscription names a single stat. "Level", 12 and "done" give
// "Level 12 done"; with both words empty the result is just "12".
void UIPropertyText::OnNotify(orvix::IObservable&, std::span<const std::string>) {
  if (!text) return;
  std::string shown = firstString;
  if (!firstString.empty()) shown += " ";
  // A stat that yields no text adds nothing here.
  shown += orvix::UserData::Stat(userStatId.id).ToString().value_or("");
  if (!lastString.empty()) shown += " ";
  text->SetText(shown + lastString);
}

}  // namespace game
