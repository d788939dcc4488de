#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/crypto/bytes.h"

namespace engine {

// XXTEA, the corrected block TEA, over a block of any number (two or more) of 32-bit words.
using XxteaKey = std::array<std::uint32_t, 4>;

// The key bytes cut to 16 or filled with zero bytes to 16, read as four little-endian words.
XxteaKey MakeXxteaKey(ByteView key);

// In place; throws CryptoError for fewer than two words.
void XxteaEncryptWords(std::span<std::uint32_t> words, const XxteaKey& key);
void XxteaDecryptWords(std::span<std::uint32_t> words, const XxteaKey& key);

// The byte framing that servers and clients share: the bytes packed four to a little-endian word (the last one
// filled with zero bytes), one more word holding the byte count, all enciphered and written back little-endian.
// So the ciphertext has 4 * (ceil(n / 4) + 1) bytes; an empty message stays empty.
Bytes XxteaEncrypt(ByteView plaintext, ByteView key);
// Throws CryptoError when the length is not a multiple of four of at least eight bytes, or when the deciphered
// byte count does not fit the length (a wrong key or damaged data).
Bytes XxteaDecrypt(ByteView ciphertext, ByteView key);

}  // namespace engine
