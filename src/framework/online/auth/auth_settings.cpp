/*
 * Reads a small JSON object into settings whose defaults hold until a known key overrides them; an
 * unknown key or a wrong type rejects the whole file.
 */
#include "framework/online/auth/auth_settings.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"

namespace orvix {

AuthSettings AuthSettings::Load(std::string_view relativePath) {
  AuthSettings settings;
  std::optional<std::string> text = engine::content::ReadText(relativePath);
  if (!text) return settings;
  try {
    engine::Value file = engine::ParseJson(*text);
    for (const auto& [key, value] : file.AsObject()) {
      if (key == "comment") continue;
      if (key != "silentSignIn") throw std::runtime_error("unknown field " + key);
      if (!value.IsBool()) throw std::runtime_error("silentSignIn: expected true or false");
      settings.silentSignIn = value.AsBool();
    }
  } catch (const std::exception& error) {
    engine::LogError("{}: {}", relativePath, error.what());
    // A fresh object, because the loop may have stored a value before a later key threw:
    // silentSignIn false followed by an unknown key still gives true.
    return AuthSettings{};
  }
  return settings;
}

}  // namespace orvix
