/*
 * Checks how the query part of a link turns into key and value pairs, and how a missing link is
 * reported. Each link in a table goes through Decode, which copies the resulting map into a
 * vector, so one comparison covers keys, values and their order.
 */
#include "framework/foundation/platform/uri_ext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace orvix {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Decode(std::string_view uri) {
  auto map = UriExt::DecodeQueryParameters(uri);
  return Pairs(map.begin(), map.end());
}

TEST(UriExt, DecodesQueryPieces) {
  struct Case {
    const char* uri;
    Pairs expected;
  };
  // Pieces split at & or ;, and a piece splits at its first = only, so x=1=2 keeps 1=2. A repeated
  // key joins its values with a comma.
  const Case cases[] = {
      {"https://game.link/invite?inviteby=abc", {{"inviteby", "abc"}}},
      {"https://h/p?a=1;b=2&a=3", {{"a", "1,3"}, {"b", "2"}}},
      {"https://h/p?flag", {{"flag", ""}}},
      {"https://h/p?x=1=2", {{"x", "1=2"}}},
      {"https://h/p?a=%20", {{"a", "%20"}}},
      // An "=" that ends or starts a value is part of it (Base64 ids end with one).
      {"https://h/p?id=YWJj=&t==x", {{"id", "YWJj="}, {"t", "=x"}}},
      {"https://h/p??&&a=1&;", {{"a", "1"}}},
      {"https://h/p?A=1&a=2", {{"A", "1"}, {"a", "2"}}},
      {"https://h/p?a=1#frag=2", {{"a", "1"}}},
      {"https://h/p?=nameless&b=", {{"b", ""}}},
      {"https://h/p", {}},
      {"https://h/p?", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.uri), c.expected) << c.uri;
}

TEST(UriExt, AMissingLinkNamesTheArgument) {
  try {
    UriExt::DecodeQueryParameters(std::nullopt);
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("uri"), std::string::npos);
  }
}

}  // namespace
}  // namespace orvix
