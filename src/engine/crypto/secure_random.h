#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/bytes.h"

namespace engine {

// Bytes from the operating system's cryptographic random source, for salts, vectors and nonces. Unlike the
// engine's seedable generator it can never be replayed. Throws CryptoError when the source fails.
void FillSecureRandom(std::span<std::uint8_t> bytes);
Bytes SecureRandomBytes(std::size_t count);

}  // namespace engine
