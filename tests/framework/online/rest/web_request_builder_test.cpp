/*
 * Checks how pairs, maps and single values become query strings, form fields, JSON text and
 * enciphered forms. Nothing is sent; the tests look at the built text and requests directly. A
 * value that has no text makes TrySerialize throw, while the form and JSON builders log an error
 * and give an empty form or no JSON at all. Such an error is announced with ExpectLoggedError
 * before the call that logs it. The enciphered forms are built on the same JSON as ToJsonString
 * gives.
 */
#include "framework/online/rest/web_request_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/xxtea.h"
#include "framework/framework_test.h"
#include "framework/startup/global_config.h"
#include "logged_errors.h"

namespace {

using orvix::RequestMap;
using orvix::RequestPairs;
using orvix::RequestValue;
using orvix::WebForm;
using orvix::WebRequestBuilder;

// No names are registered for this enum here, so its value serialises as the number 3, whereas the
// launch environment below gives its name.
enum class Unnamed { Third = 3 };

class WebRequestBuilderTest : public testing_support::FrameworkTest {
 protected:
  static void EnableRestLog() {
    auto profile = std::make_shared<orvix::ProfileConfig>("Logging");
    profile->logRestApi = true;
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
  }
  static std::vector<std::string> RestLogLines() {
    std::vector<std::string> lines;
    for (const std::string& line : testing_support::LoggedInfos()) {
      if (line.find("RestAPI-") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(WebRequestBuilderTest, QueriesArePairedAndEscapedSoNoValueCanAlterTheQuery) {
  struct Case {
    RequestPairs queries;
    const char* query;
  };
  // A last name without a value is dropped: {"a", 1, "b"} gives a=1. Escaping works on the bytes
  // of the text, so the two UTF-8 bytes of é become %C3%A9, and a line break becomes %0D%0A. The
  // colon is left as it is. A null value keeps its name with nothing after the equals sign.
  const Case cases[] = {
      {{}, ""},
      {{"a"}, ""},
      {{"a", 1, "b"}, "a=1"},
      {{"a", 1, "b", "x y"}, "a=1&b=x%20y"},
      {{"id", "G:World", "q", "a&b=c#d+e%f;g?h/i"}, "id=G:World&q=a%26b%3Dc%23d%2Be%25f%3Bg%3Fh%2Fi"},
      {{"na me", "caf\xc3\xa9", "line", "1\r\n2"}, "na%20me=caf%C3%A9&line=1%0D%0A2"},
      {{"on", true, "none", nullptr, "n", -5, "x", 0.25}, "on=True&none=&n=-5&x=0.25"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WebRequestBuilder::ParseQueries("http://host/board", c.queries),
              std::string("http://host/board?") + c.query);
  }

  engine::HttpRequest get = WebRequestBuilder::Get("http://host/top", {"page", 2});
  EXPECT_EQ(get.method, engine::HttpMethod::Get);
  EXPECT_EQ(get.url, "http://host/top?page=2");
  // The pairs are already part of the URL, so the separate query field stays empty.
  EXPECT_TRUE(get.query.empty());

  WebForm form;
  form.AddField("score", "120");
  engine::HttpRequest post = WebRequestBuilder::Post("http://host/submit", form, {});
  EXPECT_EQ(post.method, engine::HttpMethod::Post);
  EXPECT_EQ(post.url, "http://host/submit?");
  EXPECT_EQ(post.form, form.Fields());
}

TEST_F(WebRequestBuilderTest, ValuesSerialiseByKind) {
  struct Case {
    RequestValue value;
    const char* text;
  };
  // The integer limits keep all their digits, which a detour through double would lose. The float
  // gives 0.1 and not the longer digits of the same value widened to double. A bool on its own is
  // wrapped in an object with its type, but inside a list it is a plain false.
  const Case cases[] = {
      {"plain text", "plain text"},
      {120, "120"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
      {0.1f, "0.1"},
      {2.25, "2.25"},
      {orvix::LaunchEnvironment::Staging, "Staging"},
      {Unnamed::Third, "3"},
      {RequestValue::Items{1, "x\"y", false, 1.5, RequestValue::Items{}}, R"([1,"x\"y",false,1.5,[]])"},
      {std::vector<int>{4, 5}, "[4,5]"},
      {true, R"({"$content":true,"$type":"System.Boolean"})"},
      {false, R"({"$content":false,"$type":"System.Boolean"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebRequestBuilder::TrySerialize(c.value), c.text);
  EXPECT_THROW(WebRequestBuilder::TrySerialize(RequestValue()), std::invalid_argument);
  // The cast makes this a null C string, a different argument type from the bare nullptr used in
  // the other tests.
  EXPECT_THROW(WebRequestBuilder::TrySerialize(static_cast<const char*>(nullptr)), std::invalid_argument);
}

TEST_F(WebRequestBuilderTest, JsonOfPairsIsAnObjectOfEscapedStrings) {
  std::optional<std::string> json =
      WebRequestBuilder::ToJsonString({"name", "first", "score", 5, "flag", true, "say", "\"hi\"\\\b\f\n\r\t\x01\x7f",
                                       "caf\xc3\xa9", "\xf0\x9f\x98\x80", "name", "last", "unpaired"});
  ASSERT_TRUE(json);
  EXPECT_EQ(*json, R"({"name":"last","score":"5","flag":"{\"$content\":true,\"$type\":\"System.Boolean\"}",)"
                   R"("say":"\"hi\"\\\b\f\n\r\t\u0001\u007f","caf\u00e9":"\ud83d\ude00"})");
  EXPECT_EQ(WebRequestBuilder::ToJsonString({}), "{}");

  testing_support::ExpectLoggedError("Failed To Serialize ");
  // One value without text costs the whole object: the good pair before it is not returned either.
  EXPECT_EQ(WebRequestBuilder::ToJsonString({"a", 1, "b", nullptr}), std::nullopt);
}

TEST_F(WebRequestBuilderTest, FormsHaveOneFieldPerPairInOrder) {
  WebForm form = WebRequestBuilder::BuilForm({"zeta", 1, "alpha", "x y", "on", true, "dropped"});
  // The fields keep the order of the pairs and are not sorted. The bool takes its JSON form here,
  // unlike in a query, where it is True.
  EXPECT_EQ(
      form.Fields(),
      (engine::HttpFields{{"zeta", "1"}, {"alpha", "x y"}, {"on", R"({"$content":true,"$type":"System.Boolean"})"}}));

  RequestMap map;
  map.Set("z", 1);
  map.Set("a", "x");
  // Setting a name again replaces the value in place, so z stays ahead of a and carries 2.
  map.Set("z", 2);
  EXPECT_EQ(WebRequestBuilder::BuilForm(map).Fields(), (engine::HttpFields{{"z", "2"}, {"a", "x"}}));
}

TEST_F(WebRequestBuilderTest, AValueWithoutTextOrANameThatIsNotTextGivesAnEmptyForm) {
  testing_support::ExpectLoggedError("Failed To Serialize ");
  EXPECT_TRUE(WebRequestBuilder::BuilForm({"a", 1, "b", nullptr}).Empty());
  testing_support::ExpectLoggedError("Failed To Serialize value");
  // The name of the second pair is a number. The first pair is fine, but it is dropped along with
  // the bad one.
  EXPECT_TRUE(WebRequestBuilder::BuilForm({"a", 1, 7, "value"}).Empty());

  RequestMap map;
  map.Set("kept", 1);
  map.Set("lost", RequestValue());
  testing_support::ExpectLoggedError("Failed To Serialize (lost, ");
  EXPECT_TRUE(WebRequestBuilder::BuilForm(map).Empty());
  // Zero pending means that the three errors announced above were really logged.
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
}

TEST_F(WebRequestBuilderTest, BuiltPairsAreLoggedOnlyWhenTheProfileAsks) {
  WebRequestBuilder::BuilForm({"a", 1});
  WebRequestBuilder::ToJsonString({"a", 1});
  EXPECT_TRUE(RestLogLines().empty());

  EnableRestLog();
  // The log line joins all items with spaces, including the last one that has no partner. Here
  // that one is null and adds no text, which is why the expected line ends in a space.
  WebRequestBuilder::BuilForm({"a", 1, "on", true, nullptr});
  WebRequestBuilder::BuilForm({"b", 2.5, "odd"});
  // JSON building logs under the same label as form building.
  WebRequestBuilder::ToJsonString({"c", false});
  EXPECT_EQ(RestLogLines(), (std::vector<std::string>{"RestAPI-BuilForm: a 1 on True ", "RestAPI-BuilForm: b 2.5 odd",
                                                      "RestAPI-BuilForm: c False"}));
}

TEST_F(WebRequestBuilderTest, EncipheredFormsCarryTheXxteaJsonAsBase64) {
  const std::string key = "k3y-of-15-chars";
  // 18 bytes of JSON: five data words and the length word.
  RequestPairs pairs = {"id", "G:World12"};
  ASSERT_EQ(WebRequestBuilder::ToJsonString(pairs), R"({"id":"G:World12"})");

  WebForm form = WebRequestBuilder::BuilFormWithEncryptByKey(key, pairs);
  ASSERT_EQ(form.Fields().size(), 2u);
  EXPECT_EQ(form.Fields()[0].first, "data");
  EXPECT_EQ(form.Fields()[1], (std::pair<std::string, std::string>{"enc", "1"}));
  const std::string& data = form.Fields()[0].second;
  // Five data words and the length word make 24 bytes, and Base64 turns each 3 bytes into 4
  // characters: 24 / 3 * 4 = 32, with no padding.
  EXPECT_EQ(data.size(), 32u);
  engine::Bytes sealed = engine::DecodeBase64(data);
  EXPECT_EQ(sealed, engine::XxteaEncrypt(engine::BytesOf(R"({"id":"G:World12"})"), engine::BytesOf(key)));
  EXPECT_EQ(engine::TextOf(engine::XxteaDecrypt(sealed, engine::BytesOf(key))), R"({"id":"G:World12"})");

  // Has to come before SetXxteaKey: it checks that enciphering without a stored key throws.
  EXPECT_THROW(WebRequestBuilder::BuilFormWithEncrypt(pairs), engine::CryptoError);
  WebRequestBuilder::SetXxteaKey(key);
  // The whole forms can be compared because the same key and text give the same cipher text.
  EXPECT_EQ(WebRequestBuilder::BuilFormWithEncrypt(pairs), form);

  testing_support::ExpectLoggedError("Failed To Serialize ");
  // A failed serialisation leaves out the enc field too, so no half-filled form comes back.
  EXPECT_TRUE(WebRequestBuilder::BuilFormWithEncryptByKey(key, {"id", nullptr}).Empty());
}

}  // namespace
