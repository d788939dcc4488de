/*
 * Checks AES-256 in CBC mode against a published example, then its padding, its reuse for several
 * messages and its refusal of bad input. The tests share one key and one initialisation vector.
 */
#include "engine/crypto/aes256_cbc.h"

#include <gtest/gtest.h>

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

// The published CBC example for AES-256: four blocks under one key and vector.
const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad"
    "2b"
    "417be66c3710");
// Covers the four blocks only, without the padding block that Encrypt adds.
const char* const kCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda"
    "6c"
    "19078c6a9d1b";

TEST(Aes256Cbc, MatchesThePublishedExampleAndAddsAPaddingBlock) {
  Aes256Cbc aes(kKey);
  Bytes cipher = aes.Encrypt(kIv, kPlain);
  // The 64 plain bytes fill their blocks exactly, so a whole block of padding follows and the
  // result has 80 bytes.
  ASSERT_EQ(cipher.size(), kPlain.size() + 16);
  EXPECT_EQ(ToHex(ByteView(cipher).first(kPlain.size())), kCipher);
  EXPECT_EQ(aes.Decrypt(kIv, cipher), kPlain);
}

TEST(Aes256Cbc, PadsShortValuesToOneBlockThatReadsBack) {
  Aes256Cbc aes(kKey);
  for (std::size_t size : {0u, 4u, 8u, 15u}) {
    Bytes plain(size, 0x5a);
    Bytes cipher = aes.Encrypt(kIv, plain);
    EXPECT_EQ(cipher.size(), 16u) << size;
    EXPECT_EQ(aes.Decrypt(kIv, cipher), plain) << size;
  }
  // A full block needs a second one for padding; without it, decryption could not tell padding
  // from data.
  EXPECT_EQ(aes.Encrypt(kIv, Bytes(16)).size(), 32u);
}

TEST(Aes256Cbc, EachMessageStartsAgainFromItsOwnVector) {
  // One instance serves many messages: a message must not chain on from the one before.
  Aes256Cbc aes(kKey);
  Bytes otherIv(16, 0x77);
  Bytes first = aes.Encrypt(kIv, kPlain);
  Bytes second = aes.Encrypt(otherIv, kPlain);
  // The message in between must leave no trace: same key, vector and text, same result.
  EXPECT_EQ(aes.Encrypt(kIv, kPlain), first);
  EXPECT_EQ(Aes256Cbc(kKey).Encrypt(otherIv, kPlain), second);
  EXPECT_NE(first, second);
}

TEST(Aes256Cbc, RefusesWrongKeysDamagedDataAndBadSizes) {
  Aes256Cbc aes(kKey);
  Bytes cipher = aes.Encrypt(kIv, BytesOf("1234"));
  Bytes wrongKey = kKey;
  wrongKey[0] ^= 1;
  // CBC carries no checksum, so a wrong key shows only through broken padding. The outcome depends
  // on these exact bytes: with another key or text, a different flipped bit may be needed.
  EXPECT_THROW(Aes256Cbc(wrongKey).Decrypt(kIv, cipher), CryptoError);
  // Ciphertext must be a non-empty multiple of 16 bytes, which rules out 8, 0 and 17.
  EXPECT_THROW(aes.Decrypt(kIv, ByteView(cipher).first(8)), CryptoError);
  EXPECT_THROW(aes.Decrypt(kIv, Bytes{}), CryptoError);
  EXPECT_THROW(aes.Decrypt(kIv, Bytes(17)), CryptoError);
  // The vector must have 16 bytes and, below, the key 32; a shorter one is not filled up.
  EXPECT_THROW(aes.Encrypt(ByteView(kIv).first(8), cipher), CryptoError);
  EXPECT_THROW(Aes256Cbc(ByteView(kKey).first(16)), CryptoError);
  // A failure leaves the instance usable.
  EXPECT_EQ(aes.Decrypt(kIv, cipher), BytesOf("1234"));
}

}  // namespace
}  // namespace engine
