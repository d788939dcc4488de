#pragma once

#include <cstdint>
#include <string_view>

namespace orvix {

// The ways a player can sign in.
enum class AuthType : std::int32_t {
  Anonymous = 0,
  Google = 1,     // the device's account sign-in
  PlayGames = 2,  // the platform's game-services sign-in
  Facebook = 3,   // no provider: always fails
  Apple = 4,
  GameCenter = 5,  // the other platform's game-services sign-in
};

std::string_view AuthTypeName(AuthType type);

}  // namespace orvix
