#pragma once

#include <string_view>

namespace orvix {

// How the sign-in panel starts, from content/settings/auth.json. With silentSignIn off the panel signs nobody
// in by itself (neither the first launch's anonymous sign-in nor the automatic game-services one), so that a
// tester reaches its buttons.
struct AuthSettings {
  bool silentSignIn = true;

  // Missing file or field: the defaults. A bad file is logged as an error and gives the defaults.
  static AuthSettings Load(std::string_view relativePath = "settings/auth.json");
};

}  // namespace orvix
