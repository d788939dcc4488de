/*
 * Keeps one program-wide sprite lookup, built on first use and replaced by the setter; an empty
 * name or an empty lookup finds nothing.
 */
#include "engine/canvas/sprite_info.h"

namespace engine {
namespace {

SpriteLookup& Installed() {
  static SpriteLookup lookup;
  return lookup;
}

}  // namespace

void SetSpriteLookup(SpriteLookup lookup) { Installed() = std::move(lookup); }

bool HasSpriteLookup() { return static_cast<bool>(Installed()); }

std::optional<SpriteInfo> FindSpriteInfo(std::string_view name) {
  if (name.empty() || !Installed()) return std::nullopt;
  return Installed()(name);
}

}  // namespace engine
