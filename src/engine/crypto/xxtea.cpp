/*
 * Enciphers byte messages with XXTEA by treating the whole message as one block of 32-bit words.
 * The byte functions pack the message into words, append its length, run the word functions in
 * place and unpack the result. Deciphering runs the same mixing backwards, then uses the recovered
 * length both to cut the zero filler and to detect a bad result.
 */
#include "engine/crypto/xxtea.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

constexpr std::uint32_t kDelta = 0x9e3779b9;

// Both directions must pass the same neighbours: y is the word after p and z the word before it,
// counted in a ring.
std::uint32_t Mix(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                  const XxteaKey& key) {
  return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Short blocks get more rounds: 2 words take 6 + 26 = 32, while 53 or more take 6. CheckWordCount
// must run first, as zero words would divide by zero.
std::uint32_t Rounds(std::size_t words) { return static_cast<std::uint32_t>(6 + 52 / words); }

void CheckWordCount(std::size_t words) {
  if (words < 2) throw CryptoError("XXTEA needs a block of at least two words");
}

std::uint32_t ReadWord(ByteView bytes, std::size_t offset) {
  std::uint32_t word = 0;
  // Bytes past the end count as zero, which fills both a short key and the last word of a message.
  for (std::size_t k = 0; k < 4 && offset + k < bytes.size(); ++k) word |= std::uint32_t{bytes[offset + k]} << (8 * k);
  return word;
}

std::vector<std::uint32_t> ReadWords(ByteView bytes, std::size_t count) {
  std::vector<std::uint32_t> words(count);
  for (std::size_t i = 0; i < count; ++i) words[i] = ReadWord(bytes, i * 4);
  return words;
}

Bytes WriteWords(std::span<const std::uint32_t> words, std::size_t byteCount) {
  Bytes bytes(byteCount);
  for (std::size_t i = 0; i < byteCount; ++i) bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
  return bytes;
}

}  // namespace

XxteaKey MakeXxteaKey(ByteView key) {
  XxteaKey words{};
  ByteView used = key.first(std::min<std::size_t>(key.size(), 16));
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = ReadWord(used, i * 4);
  return words;
}

void XxteaEncryptWords(std::span<std::uint32_t> words, const XxteaKey& key) {
  CheckWordCount(words.size());
  std::size_t n = words.size();
  std::uint32_t sum = 0;
  std::uint32_t z = words[n - 1];
  for (std::uint32_t round = Rounds(n); round > 0; --round) {
    sum += kDelta;
    std::uint32_t e = sum >> 2 & 3;
    for (std::size_t p = 0; p < n; ++p) {
      std::uint32_t y = words[(p + 1) % n];
      // z carries the word just changed into the next step, so each word depends on the one before
      // it.
      z = words[p] += Mix(sum, y, z, p, e, key);
    }
  }
}

void XxteaDecryptWords(std::span<std::uint32_t> words, const XxteaKey& key) {
  CheckWordCount(words.size());
  std::size_t n = words.size();
  std::uint32_t rounds = Rounds(n);
  // The product wraps modulo 2^32, just as the repeated additions in encryption do, so this is the
  // sum of its last round.
  std::uint32_t sum = rounds * kDelta;
  std::uint32_t y = words[0];
  for (; rounds > 0; --rounds) {
    std::uint32_t e = sum >> 2 & 3;
    // Goes from the last word to the first, so each word is restored while its neighbours hold the
    // values they had when it was enciphered.
    for (std::size_t p = n; p-- > 0;) {
      std::uint32_t z = words[(p + n - 1) % n];
      y = words[p] -= Mix(sum, y, z, p, e, key);
    }
    sum -= kDelta;
  }
}

Bytes XxteaEncrypt(ByteView plaintext, ByteView key) {
  if (plaintext.empty()) return {};
  if (plaintext.size() > UINT32_MAX) throw CryptoError("XXTEA message is too long");
  std::size_t dataWords = (plaintext.size() + 3) / 4;
  std::vector<std::uint32_t> words = ReadWords(plaintext, dataWords);
  words.push_back(static_cast<std::uint32_t>(plaintext.size()));
  XxteaEncryptWords(words, MakeXxteaKey(key));
  return WriteWords(words, words.size() * 4);
}

Bytes XxteaDecrypt(ByteView ciphertext, ByteView key) {
  if (ciphertext.empty()) return {};
  if (ciphertext.size() < 8 || ciphertext.size() % 4 != 0) {
    throw CryptoError("XXTEA ciphertext length is not a multiple of four of at least eight bytes");
  }
  std::vector<std::uint32_t> words = ReadWords(ciphertext, ciphertext.size() / 4);
  XxteaDecryptWords(words, MakeXxteaKey(key));
  std::size_t capacity = (words.size() - 1) * 4;
  std::size_t length = words.back();
  // The length must end within the last data word: 12 ciphertext bytes give a capacity of 8, so
  // only 5 to 8 pass.
  if (length > capacity || length + 3 < capacity) {
    throw CryptoError("XXTEA deciphered length does not fit: wrong key or damaged data");
  }
  return WriteWords(words, length);
}

}  // namespace engine
