/*
 * Checks the Rijndael cipher with 16-byte and 32-byte blocks. With the smaller block it is AES, so
 * a published example and Aes256Cbc serve as the reference; for the larger one, a test rebuilds
 * the chaining by hand from EncryptBlock. An instance holds the key and block size, while the
 * vector is passed in with each message.
 */
#include "engine/crypto/rijndael.h"

#include <gtest/gtest.h>

#include "engine/crypto/aes256_cbc.h"
#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

TEST(Rijndael, EnciphersAndDeciphersPublishedBlocks) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  for (Case c : {
           // 256-bit block: the all-zero key and block.
           Case{"0000000000000000000000000000000000000000000000000000000000000000",
                "0000000000000000000000000000000000000000000000000000000000000000",
                "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"},
           // 128-bit block: the published AES-256 example.
           Case{"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
                "8ea2b7ca516745bfeafc49904b496089"},
       }) {
    Bytes block = FromHex(c.plain);
    // The plain text decides the block size, 32 or 16 bytes; the key has 32 in both cases.
    Rijndael cipher(FromHex(c.key), block.size());
    cipher.EncryptBlock(block);
    EXPECT_EQ(ToHex(block), c.cipher);
    // Blocks are changed in place, so this starts from the ciphertext and has to restore the plain
    // bytes.
    cipher.DecryptBlock(block);
    EXPECT_EQ(ToHex(block), c.plain);
  }
}

TEST(Rijndael, WithA128BitBlockChainsAndPadsLikeTheAesLibrary) {
  Bytes key(32);
  // The cast keeps the low eight bits: i = 7 gives 270, stored as 14.
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i * 37 + 11);
  Bytes iv(16, 0xa5);
  Rijndael ours(key, 16);
  Aes256Cbc library(key);
  // Sizes on a block boundary (0, 16), just past one (1) and just short of one (47), so that the
  // padding has to agree as well.
  for (std::size_t size : {0u, 1u, 16u, 47u}) {
    Bytes plain(size);
    for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<std::uint8_t>(i * 101 + 3);
    EXPECT_EQ(ours.EncryptCbc(iv, plain), library.Encrypt(iv, plain)) << size;
  }
}

class Rijndael256Cbc : public testing::Test {
 protected:
  Bytes Key() {
    Bytes key(32);
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(255 - i * 7);
    return key;
  }
  // Without a second argument the block is 32 bytes, hence the vector of 32 below.
  Rijndael cipher{Key()};
  Bytes iv = Bytes(32, 0x3c);
};

TEST_F(Rijndael256Cbc, PadsEveryLengthToWholeBlocksAndReadsItBack) {
  for (std::size_t size : {0u, 1u, 31u, 32u, 33u, 100u}) {
    Bytes plain(size, 0x41);
    Bytes sealed = cipher.EncryptCbc(iv, plain);
    // At least one byte of padding is added: 31 bytes give 32, while 32 and 33 both give 64.
    EXPECT_EQ(sealed.size(), (size / 32 + 1) * 32) << size;
    EXPECT_EQ(cipher.DecryptCbc(iv, sealed), plain) << size;
  }
}

TEST_F(Rijndael256Cbc, ChainsEachBlockOnThePreviousCiphertext) {
  Bytes plain(64, 0x41);  // two equal blocks
  Bytes sealed = cipher.EncryptCbc(iv, plain);

  Bytes first(plain.begin(), plain.begin() + 32);
  // CBC combines the first block with the vector before enciphering it.
  for (std::size_t i = 0; i < 32; ++i) first[i] ^= iv[i];
  cipher.EncryptBlock(first);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), sealed.begin()));

  Bytes second(plain.begin() + 32, plain.end());
  // From the second block on, the previous ciphertext block takes the vector's place.
  for (std::size_t i = 0; i < 32; ++i) second[i] ^= sealed[i];
  cipher.EncryptBlock(second);
  EXPECT_TRUE(std::equal(second.begin(), second.end(), sealed.begin() + 32));
  // Equal plain blocks come out different, which they would not without chaining.
  EXPECT_NE(first, second);
}

TEST_F(Rijndael256Cbc, RefusesWrongKeysDamagedDataAndBadSizes) {
  Bytes sealed = cipher.EncryptCbc(iv, BytesOf("eyJzdGF0cyI6W119"));
  Bytes wrongKey = Key();
  wrongKey[31] ^= 0x80;
  // Here too, only the padding check can notice a wrong key or a changed byte, so the result hangs
  // on these exact values.
  EXPECT_THROW(Rijndael(wrongKey).DecryptCbc(iv, sealed), CryptoError);
  Bytes damaged = sealed;
  // The 16 bytes of text make a single sealed block, so this change scrambles the block that holds
  // the padding.
  damaged.back() ^= 1;
  EXPECT_THROW(cipher.DecryptCbc(iv, damaged), CryptoError);
  EXPECT_THROW(cipher.DecryptCbc(iv, ByteView(sealed).first(16)), CryptoError);
  EXPECT_THROW(cipher.DecryptCbc(iv, Bytes{}), CryptoError);
  // The vector has to match the block size; 16 bytes would do only for a 16-byte block.
  EXPECT_THROW(cipher.EncryptCbc(Bytes(16), sealed), CryptoError);
  EXPECT_THROW(Rijndael(Bytes(16)), CryptoError);
  // Rijndael also defines 24-byte blocks, but this class refuses them.
  EXPECT_THROW(Rijndael(Key(), 24), CryptoError);
}

}  // namespace
}  // namespace engine
