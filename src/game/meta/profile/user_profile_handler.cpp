/*
 * Finds avatar sprites in the game config, draws a random avatar for the player and makes
 * eight-digit ids. The class keeps no state: the chosen avatar id lives in UserProperty, and the
 * sprite is searched for again at each request.
 */
#include "game/meta/profile/user_profile_handler.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "engine/crypto/secure_random.h"
#include "framework/foundation/collections/list_edits.h"
#include "game/level/config/game_config.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr std::uint32_t kIdModulus = 100000000;

}  // namespace

void UserProfileHandler::Reflect(engine::TypeInfo<UserProfileHandler>& type) { type.Base<engine::Component>(); }

std::optional<engine::SpriteName> UserProfileHandler::GetPlayerAvatar() {
  return GetPlayerAvatar(UserProperty::playerAvatarId().AsInt());
}

std::optional<engine::SpriteName> UserProfileHandler::GetPlayerAvatar(int avatarId) {
  GameConfig* config = GameConfig::Ins();
  if (!config) return std::nullopt;
  for (const std::shared_ptr<AvatarConfig>& set : config->avatarConfigs) {
    if (!set) continue;
    for (const std::shared_ptr<AvatarElement>& element : set->elements) {
      // The search runs across the sets in config order, so if two avatars share an id the first
      // one wins.
      if (element && element->id == avatarId) return element->avatarSprite;
    }
  }
  return std::nullopt;
}

void UserProfileHandler::RandomAvatar() {
  GameConfig* config = GameConfig::Ins();
  if (!config) return;
  // A set is drawn first, then an avatar within it, so the size of a set matters: with even draws
  // from sets of 2 and 8, an avatar has a chance of 1 in 4 or 1 in 16.
  std::shared_ptr<AvatarConfig> set = orvix::ListExt::Random(config->avatarConfigs);
  if (!set) return;
  std::shared_ptr<AvatarElement> element = orvix::ListExt::Random(set->elements);
  if (!element) return;
  UserProperty::SetPlayerAvatarId(element->id);
}

std::string UserProfileHandler::generateID() {
  std::array<std::uint8_t, 4> bytes{};
  engine::FillSecureRandom(bytes);
  // Each byte is widened before its shift, since a plain byte would be promoted to a signed int
  // and << 24 could reach the sign bit.
  std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return FormatID(value);
}

// The remainder has at most eight digits and is padded with zeros: 4294967295 gives "94967295" and
// 42 gives "00000042".
std::string UserProfileHandler::FormatID(std::uint32_t value) { return fmt::format("{:08d}", value % kIdModulus); }

}  // namespace game
