#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/canvas/sprite_info.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The player's profile picture and generated name: avatar lookups across the designer's avatar sets.
class UserProfileHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UserProfileHandler>& type);

  // The sprite of the player's own avatar (the stat playerAvatarId); none when no set holds that id.
  static std::optional<engine::SpriteName> GetPlayerAvatar();
  // The first element with that id, in set order and element order; none when no element has it.
  static std::optional<engine::SpriteName> GetPlayerAvatar(int avatarId);
  // Draws a set, then one of its elements, and makes that the player's avatar.
  static void RandomAvatar();
  // Eight decimal digits from the cryptographic random source, for the generated name "User " + digits.
  static std::string generateID();
  // The eight digits generateID writes for one 32-bit draw.
  static std::string FormatID(std::uint32_t value);
};

}  // namespace game
