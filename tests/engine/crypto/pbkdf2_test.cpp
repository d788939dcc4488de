/*
 * Checks PBKDF2 with HMAC-SHA1 against published keys, then how the key length affects the result
 * and which arguments are refused.
 */
#include "engine/crypto/pbkdf2.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

TEST(Pbkdf2HmacSha1, GivesThePublishedKeys) {
  struct Case {
    // A std::string with an explicit length, because the last case has a zero byte inside password
    // and salt, where a C string would end.
    std::string password;
    std::string salt;
    int iterations;
    const char* key;
  };
  for (const Case& c : {
           Case{"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
           Case{"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
           Case{"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
           Case{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
                "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
           Case{std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
       }) {
    // The expected text sets the length asked for: 50 hex digits mean 25 bytes, which takes more
    // than one 20-byte SHA-1 output.
    Bytes key = Pbkdf2HmacSha1(BytesOf(c.password), BytesOf(c.salt), c.iterations, std::strlen(c.key) / 2);
    EXPECT_EQ(ToHex(key), c.key) << c.password << " " << c.iterations;
  }
}

TEST(Pbkdf2HmacSha1, LongerKeysExtendShorterOnes) {
  // A 32-byte key spans two SHA-1 blocks; its first 20 bytes are the one-block key.
  Bytes salt = BytesOf("salt");
  Bytes longKey = Pbkdf2HmacSha1(BytesOf("password"), salt, 1000, 32);
  Bytes shortKey = Pbkdf2HmacSha1(BytesOf("password"), salt, 1000, 20);
  ASSERT_EQ(longKey.size(), 32u);
  // The length is not mixed into the derivation: the 32 bytes are the whole first block and 12
  // bytes of the second.
  EXPECT_TRUE(std::equal(shortKey.begin(), shortKey.end(), longKey.begin()));
}

TEST(Pbkdf2HmacSha1, RejectsNoIterationsOrNoLength) {
  EXPECT_THROW(Pbkdf2HmacSha1(BytesOf("p"), BytesOf("s"), 0, 32), CryptoError);
  EXPECT_THROW(Pbkdf2HmacSha1(BytesOf("p"), BytesOf("s"), 1, 0), CryptoError);
}

}  // namespace
}  // namespace engine
