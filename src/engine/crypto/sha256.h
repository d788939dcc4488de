/*
 * Declares a one-call SHA-256 that returns its 32 bytes by value.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/crypto/bytes.h"

namespace engine {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(ByteView data);

}  // namespace engine
