/*
 * Checks the smaller services over HTTP: remote configuration, short links, the country guess and
 * the limit on body size. ServicesTest starts the server in SetUp, while LocalCountryTest leaves
 * that to its test, because an option has to be set before StartServer builds the server from
 * options.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "server/geo/geo_routes.h"
#include "server/links/link_routes.h"
#include "server_fixture.h"

namespace server {
namespace {

class ServicesTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    StartServer();
  }
  // The temporary stream closes at the end of the statement, so the whole text is in the file
  // before the next request.
  void WriteConfig(const std::string& text) { std::ofstream(options.remoteConfigFile) << text; }
};

TEST_F(ServicesTest, RemoteConfigurationIsReadAgainAtEveryRequest) {
  EXPECT_EQ(Call("GET", "/config").body, Json::parse(R"({"values": {}})"));
  WriteConfig(R"({"leaderboard_reward": 50, "ads": {"on": true}})");
  EXPECT_EQ(Call("GET", "/config").body["values"]["leaderboard_reward"], 50);
  WriteConfig(R"({"leaderboard_reward": 75})");
  EXPECT_EQ(Call("GET", "/config").body["values"], Json::parse(R"({"leaderboard_reward": 75})"));
  // A cut-off object, an array and an empty file each count as no values, and the values of the
  // last good file do not linger.
  for (const char* broken : {"{\"leaderboard_reward\": ", "[1, 2]", ""}) {
    WriteConfig(broken);
    Reply reply = Call("GET", "/config");
    EXPECT_EQ(reply.status, 200) << broken;
    EXPECT_EQ(reply.body, Json::parse(R"({"values": {}})")) << broken;
  }
}

TEST_F(ServicesTest, ShortLinksLeadToTheirWebLinkAndToNothingElse) {
  std::string longLink = "https://tilebasket.example/?inviteby=abc123";
  Reply made = Call("POST", "/links", {{"link", longLink}, {"unguessablePath", true}});
  ASSERT_EQ(made.status, 200);
  std::string url = made.body["url"];
  std::string prefix = "http://127.0.0.1:" + std::to_string(port) + "/l/";
  // Searching from position 0 backwards can only match at the start, so this checks a prefix.
  ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
  EXPECT_EQ(url.size() - prefix.size(), 17u);
  // Call takes a path, so the scheme and host are cut off. The client does not follow redirects by
  // default, which leaves the 302 and its Location to be checked.
  Reply followed = Call("GET", url.substr(url.find("/l/")));
  EXPECT_EQ(followed.status, 302);
  EXPECT_EQ(followed.location, longLink);
  std::string shortUrl = Call("POST", "/links", {{"link", "http://a.example/x"}}).body["url"];
  EXPECT_EQ(shortUrl.size() - prefix.size(), 6u);
  EXPECT_EQ(Call("GET", "/l/nothing").ErrorCode(), 40);

  // Other schemes, a missing host, a space and a missing scheme are each refused.
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "https://", "https:///path",
                              "http://a.example/x y", "ftp://a.example", "//a.example"}) {
    EXPECT_FALSE(IsWebLink(refused)) << refused;
    EXPECT_EQ(Call("POST", "/links", {{"link", refused}}).status, 400) << refused;
  }
  EXPECT_TRUE(IsWebLink("HTTPS://a.example"));
  EXPECT_EQ(Call("POST", "/links", {{"link", 5}}).status, 400);
}

TEST_F(ServicesTest, TheCountryComesFromTheCallersAddress) {
  Reply geo = Call("GET", "/get/geo");
  EXPECT_EQ(geo.body["country"], "US");
  EXPECT_EQ(geo.body["range"], Json::parse("[2130706432, 2147483647]"));
  Reply answer = Call("GET", "/geo");
  EXPECT_EQ(answer.body.size(), 13u);
  EXPECT_EQ(answer.body["countryCode"], "US");
  EXPECT_EQ(answer.body["query"], "127.0.0.1");
  for (const auto& [key, value] : answer.body.items()) EXPECT_TRUE(value.is_string()) << key;

  struct Case {
    const char* address;
    const char* country;
  } cases[] = {{"10.1.2.3", "DE"},    {"192.168.0.9", "DE"},   {"172.31.0.1", "DE"},
               {"172.32.0.1", "ZZ"},  {"::1", "DE"},           {"fd00::1", "DE"},
               {"8.8.8.8", "ZZ"},     {"198.51.100.7", "FR"},  {"::ffff:203.0.113.9", "JP"},
               {"2001:db8::1", "ZZ"}, {"not an address", "ZZ"}};
  for (const Case& c : cases) EXPECT_EQ(GuessCountry(c.address, "DE").country, c.country) << c.address;
}

TEST_F(ServicesTest, AnOversizedBodyIsRefusedAndChangesNothing) {
  std::string token = Anonymous();
  std::string path = "/documents/Users/" + UserIdOf(token);
  Call("PUT", path, {{"fields", {{"Coins", 1}}}}, token);
  // The padding alone is as long as the limit, so the JSON around it takes the body over.
  Json big = {{"fields", {{"Coins", 2}, {"Big", std::string(options.maxBodyBytes, 'x')}}}};
  Reply refused = Call("PUT", path, big, token);
  EXPECT_GE(refused.status, 400);
  EXPECT_LT(refused.status, 500);
  EXPECT_EQ(Call("GET", path, nullptr, token).body["fields"], Json::parse(R"({"Coins": 1})"));
}

class LocalCountryTest : public ServerTest {};

TEST_F(LocalCountryTest, TheLocalCountryIsAnOption) {
  options.localCountry = "FR";
  StartServer();
  EXPECT_EQ(Call("GET", "/get/geo").body["country"], "FR");
  // Here country holds the name, while under /get/geo it holds the code.
  EXPECT_EQ(Call("GET", "/geo").body["country"], "France");
}

}  // namespace
}  // namespace server
