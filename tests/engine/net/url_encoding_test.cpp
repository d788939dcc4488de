/*
 * Checks percent encoding, form fields and query strings against fixed texts.
 */
#include "engine/net/url_encoding.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlEncoding, EscapesEveryByteButTheUnreservedOnes) {
  EXPECT_EQ(PercentEncode("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(PercentEncode(" &=+?/#%\"\n"), "%20%26%3D%2B%3F%2F%23%25%22%0A");
  EXPECT_EQ(PercentEncode("caf\xc3\xa9"), "caf%C3%A9");
}

TEST(UrlEncoding, AppendsTheQueryToWhateverTheUrlAlreadyHas) {
  HttpFields query = {{"a", "1"}, {"b c", "x&y"}};
  struct Case {
    const char* url;
    const char* expected;
  };
  // The separator depends on the url: a question mark if it has none, an ampersand after an
  // existing parameter, and nothing after a trailing one of either.
  for (Case c : {Case{"http://h/p", "http://h/p?a=1&b%20c=x%26y"}, Case{"http://h/p?", "http://h/p?a=1&b%20c=x%26y"},
                 Case{"http://h/p?k=v", "http://h/p?k=v&a=1&b%20c=x%26y"},
                 Case{"http://h/p?k=v&", "http://h/p?k=v&a=1&b%20c=x%26y"}}) {
    EXPECT_EQ(AppendQuery(c.url, query), c.expected) << c.url;
  }
  // Without fields the url stays as it is, bare question mark included.
  EXPECT_EQ(AppendQuery("http://h/p?", {}), "http://h/p?");
  EXPECT_EQ(EncodeFields({{"empty", ""}, {"", "v"}}), "empty=&=v");
}

}  // namespace
}  // namespace engine
