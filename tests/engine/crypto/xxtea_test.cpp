/*
 * Checks the cipher at two levels: 32-bit words enciphered in place, and byte strings that are
 * packed into little-endian words, closed with a length word and then enciphered. The word-level
 * calls are first held against known vectors and then serve to rebuild by hand what XxteaEncrypt
 * should give. The other tests cover the size of the result, the fitting of keys to 16 bytes, and
 * the input that must raise CryptoError.
 */
#include "engine/crypto/xxtea.h"

#include <gtest/gtest.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

// Byte i goes into word i / 4, shifted by 8 * (i % 4), so 61 62 63 64 becomes 0x64636261. The
// length must be a multiple of four, because the word count rounds down while the loop visits each
// byte.
std::vector<std::uint32_t> LittleEndianWords(const Bytes& bytes) {
  std::vector<std::uint32_t> words(bytes.size() / 4);
  for (std::size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= std::uint32_t{bytes[i]} << (8 * (i % 4));
  return words;
}

TEST(Xxtea, EnciphersAndDeciphersPublishedBlocks) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  for (Case c : {
           Case{"00000000000000000000000000000000", "0000000000000000", "ab043705808c5d57"},
           Case{"0102040810204080fffefcf8f0e0c080", "0000000000000000", "d1e78be2c746728a"},
           Case{"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "67ed0ea8e8973fc5"},
           Case{"0102040810204080fffefcf8f0e0c080", "fffefcf8f0e0c080", "8c3707c01c7fccc4"},
       }) {
    XxteaKey key = MakeXxteaKey(FromHex(c.key));
    std::vector<std::uint32_t> words = LittleEndianWords(FromHex(c.plain));
    // Both calls work in place, so words holds the ciphertext here and the plaintext again after
    // the decryption.
    XxteaEncryptWords(words, key);
    EXPECT_EQ(words, LittleEndianWords(FromHex(c.cipher))) << c.key << " " << c.plain;
    XxteaDecryptWords(words, key);
    EXPECT_EQ(words, LittleEndianWords(FromHex(c.plain)));
  }
}

TEST(Xxtea, FramesBytesAsLittleEndianWordsFollowedByTheByteCount) {
  Bytes plain = BytesOf("{\"id\":\"G:World\"}!!");  // 18 bytes: five data words, the last half filled
  Bytes key = BytesOf("k3y-of-15-chars");
  Bytes sealed = XxteaEncrypt(plain, key);
  // 18 bytes round up to 5 words and the length takes a sixth: 6 * 4 = 24 bytes, or 24 / 3 * 4 =
  // 32 Base64 characters.
  ASSERT_EQ(sealed.size(), 24u);
  EXPECT_EQ(EncodeBase64(sealed).size(), 32u);

  Bytes packed = plain;
  // The fill must be zero bytes, and the last word counts the 18 real bytes, not the 20 padded
  // ones; otherwise the ciphertexts would differ.
  packed.resize(20, 0);
  std::vector<std::uint32_t> words = LittleEndianWords(packed);
  words.push_back(18);
  XxteaEncryptWords(words, MakeXxteaKey(key));
  EXPECT_EQ(LittleEndianWords(sealed), words);
  EXPECT_EQ(XxteaDecrypt(sealed, key), plain);
}

TEST(Xxtea, SizesTheCiphertextByWholeWordsPlusOne) {
  Bytes key = BytesOf("secret");
  for (std::size_t size : {1u, 4u, 5u, 8u, 9u, 300u}) {
    Bytes plain(size, 0x61);
    Bytes sealed = XxteaEncrypt(plain, key);
    // The division rounds up: 5 bytes need 2 words plus the length, so 12 bytes. One byte gives 8,
    // the smallest ciphertext.
    EXPECT_EQ(sealed.size(), 4 * ((size + 3) / 4 + 1)) << size;
    EXPECT_EQ(XxteaDecrypt(sealed, key), plain) << size;
  }
  // Empty input gets no length word and stays empty both ways.
  EXPECT_TRUE(XxteaEncrypt(Bytes{}, key).empty());
  EXPECT_TRUE(XxteaDecrypt(Bytes{}, key).empty());
}

TEST(Xxtea, CutsOrFillsTheKeyToSixteenBytes) {
  Bytes plain = BytesOf("hello");
  Bytes fifteen = BytesOf("abcdefghijklmno");
  // The explicit length of 16 keeps the final zero byte, at which a string built from the bare
  // literal would stop.
  EXPECT_EQ(XxteaEncrypt(plain, fifteen), XxteaEncrypt(plain, BytesOf(std::string("abcdefghijklmno\0", 16))));
  EXPECT_EQ(XxteaEncrypt(plain, BytesOf("abcdefghijklmnopXYZ")), XxteaEncrypt(plain, BytesOf("abcdefghijklmnop")));
  EXPECT_NE(XxteaEncrypt(plain, fifteen), XxteaEncrypt(plain, BytesOf("abcdefghijklmnp")));
  XxteaKey words = MakeXxteaKey(fifteen);
  EXPECT_EQ(words[0], 0x64636261u);
  // The letters m, n and o fill the low bytes; the top byte is the zero fill.
  EXPECT_EQ(words[3], 0x006f6e6du);
}

TEST(Xxtea, RefusesWrongKeysAndBadLengths) {
  Bytes sealed = XxteaEncrypt(BytesOf("{\"score\":\"120\"}"), BytesOf("right key"));
  EXPECT_THROW(XxteaDecrypt(sealed, BytesOf("wrong key")), CryptoError);
  EXPECT_THROW(XxteaDecrypt(ByteView(sealed).first(sealed.size() - 1), BytesOf("right key")), CryptoError);
  // One word cannot hold both data and the length, and the cipher itself needs at least two words.
  EXPECT_THROW(XxteaDecrypt(Bytes(4), BytesOf("right key")), CryptoError);
  std::uint32_t single = 0;
  EXPECT_THROW(XxteaEncryptWords(std::span(&single, 1), XxteaKey{}), CryptoError);
}

}  // namespace
}  // namespace engine
