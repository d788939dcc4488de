/*
 * Hashes fixed messages and compares the hex digests with known SHA-256 results: an empty message,
 * a short one, one whose 56 bytes leave no room for the padding in a single block, and one
 * spanning thousands of blocks.
 */
#include "engine/crypto/sha256.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Sha256, GivesThePublishedDigests) {
  struct Case {
    std::string message;
    const char* digest;
  };
  for (const Case& c : {
           Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
           Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
           Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
           Case{std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
       }) {
    // Only the first 20 characters label a failure, as one message is a million bytes long.
    EXPECT_EQ(ToHex(Sha256(BytesOf(c.message))), c.digest) << c.message.substr(0, 20);
  }
}

}  // namespace
}  // namespace engine
