#pragma once

#include <string>

#include "engine/crypto/bytes.h"

namespace orvix {

// The fixed keys of a build: saved data and the leaderboard server's forms depend on them, so every build that
// reads the same saves or talks to the same server ships the same file. Read once from "settings/keys.json";
// none of them is ever logged.
struct BuildKeys {
  engine::Bytes protectedValueKey;  // 32 bytes: AES-256 key of the protected numbers
  engine::Bytes protectedValueIv;   // 16 bytes: their initialisation vector
  std::string savePassword;         // the local save files' password: 10 ASCII characters
  std::string leaderboardFormKey;   // the leaderboard client's form key
};

// Throws std::runtime_error naming the file (never a value) when it is missing or malformed.
const BuildKeys& Keys();

}  // namespace orvix
