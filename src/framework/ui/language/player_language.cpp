#include "framework/ui/language/player_language.h"

#include "engine/locale/localization.h"
#include "framework/player/profile/user_data.h"

namespace orvix {

bool ApplyPlayerLanguage(const std::string& code) {
  if (!engine::Localization::Get().SetCurrentLanguage(code)) return false;
  UserData::SetLanguage(code);
  return true;
}

void RestorePlayerLanguage() {
  engine::Localization& localization = engine::Localization::Get();
  std::string code = UserData::Language();
  // A new profile holds the schema's first value, a language's name rather than a code.
  if (!localization.FindLanguage(code)) {
    UserData::SetLanguage(localization.CurrentLanguage());
    return;
  }
  localization.SetCurrentLanguage(code);
}

}  // namespace orvix
