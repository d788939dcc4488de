/*
 * Drives the document routes over HTTP as two anonymous players, ann and bob, and checks who may
 * read or write which path and what a refused request leaves behind. SetUp starts the server first
 * and then signs both in, since their ids are part of the paths. The tests send JSON through Call,
 * or raw text through Send, and read the stored fields back afterwards. Error code 19 answers a
 * call without a token, 20 a player without the right, and 40 a document that does not exist.
 */
#include <gtest/gtest.h>

#include "server/documents/document_routes.h"
#include "server_fixture.h"

namespace server {
namespace {

class DocumentsTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    StartServer();
    ann = Anonymous();
    annId = UserIdOf(ann);
    bob = Anonymous();
    bobId = UserIdOf(bob);
  }

  Json Fields(const std::string& path, const std::string& token) {
    return Call("GET", "/documents/" + path, nullptr, token).body["fields"];
  }

  std::string ann, annId, bob, bobId;
};

TEST_F(DocumentsTest, UpdatesApplyInOrderAndMakeTheMapsOnTheWay) {
  std::string path = "/documents/Users/" + annId;
  ASSERT_EQ(Call("PUT", path, {{"fields", {{"Coins", 10}, {"Level", {{"Value", 3}}}, {"Name", "x"}}}}, ann).status,
            200);
  // The list is applied from first to last, so Level.Value becomes 4 and then 5. Bag and Items do
  // not exist yet and are made as maps, while the text under Name gives way to a map holding
  // First.
  Json updates =
      Json::parse(R"([["Level.Value", 4], ["Bag.Items.Hint", 2], ["Level.Value", 5], ["Name.First", "Ann"]])");
  ASSERT_EQ(Call("PATCH", path, {{"updates", updates}}, ann).status, 200);
  EXPECT_EQ(
      Fields("Users/" + annId, ann),
      Json::parse(R"({"Coins": 10, "Level": {"Value": 5}, "Name": {"First": "Ann"}, "Bag": {"Items": {"Hint": 2}}})"));
}

TEST_F(DocumentsTest, AnUpdateThatCannotApplyChangesNothing) {
  std::string path = "/documents/Users/" + annId;
  // An update does not create a document: before the first PUT the path is empty and the answer is
  // 40.
  EXPECT_EQ(Call("PATCH", path, {{"updates", Json::parse(R"([["Coins", 1]])")}}, ann).ErrorCode(), 40);
  Call("PUT", path, {{"fields", {{"Coins", 10}}}}, ann);
  // Each of these carries a change of Coins to 11 beside its fault, so one applied halfway would
  // show in the last check, which still expects 10.
  for (const char* updates : {R"([["Coins", 11], ["a..b", 1]])", R"([["Coins", 11], ["Gems"]])",
                              R"([["Coins", 11], [5, 1]])", R"({"Coins": 11})", R"([["Coins", 11], [".x", 1]])"}) {
    EXPECT_EQ(Call("PATCH", path, {{"updates", Json::parse(updates)}}, ann).status, 400) << updates;
  }
  // The text alone is as long as the limit, so the field name and the JSON around it push the
  // document over it.
  std::string huge(kMaxDocumentBytes, 'x');
  EXPECT_EQ(
      Call("PATCH", path, {{"updates", Json::array({Json::array({"Coins", 11}), Json::array({"Big", huge})})}}, ann)
          .status,
      400);
  EXPECT_EQ(Call("PUT", path, {{"fields", {{"Big", huge}}}}, ann).status, 400);
  EXPECT_EQ(Send("PUT", path, "{\"fields\": {", ann).status, 400);
  EXPECT_EQ(Call("PUT", path, {{"fields", "not an object"}}, ann).status, 400);
  EXPECT_EQ(Fields("Users/" + annId, ann), Json::parse(R"({"Coins": 10})"));
}

TEST_F(DocumentsTest, APlayersDocumentIsItsOwnersAlone) {
  std::string path = "/documents/Users/" + annId;
  Call("PUT", path, {{"fields", {{"Coins", 10}}}}, ann);
  struct Case {
    const char* method;
    Json body;
  } cases[] = {{"GET", nullptr},
               {"PUT", {{"fields", {{"Coins", 0}}}}},
               {"PATCH", {{"updates", Json::parse(R"([["Coins", 0]])")}}},
               {"DELETE", nullptr}};
  for (const Case& c : cases) {
    Reply refused = Call(c.method, path, c.body, bob);
    EXPECT_EQ(refused.status, 403) << c.method;
    EXPECT_EQ(refused.ErrorCode(), 20) << c.method;
    EXPECT_EQ(Call(c.method, path, c.body).ErrorCode(), 19) << c.method;
  }
  // Bob's own path comes first and ann's second: one forbidden path refuses the batch, and ann's
  // document is still there afterwards.
  EXPECT_EQ(Call("POST", "/batch/delete", {{"paths", {"Users/" + bobId, "Users/" + annId}}}, bob).ErrorCode(), 20);
  EXPECT_EQ(Fields("Users/" + annId, ann), Json::parse(R"({"Coins": 10})"));
  EXPECT_EQ(Call("GET", "/documents/Users/" + bobId, nullptr, bob).ErrorCode(), 40);
}

TEST_F(DocumentsTest, AnyoneAddsToAnInviteListButOnlyItsOwnerReadsOrDeletes) {
  std::string list = "/collections/Invite-Rewards/" + annId + "/List";
  std::string first = Call("POST", list, {{"fields", {{"InvitedId", bobId}}}}, bob).body["id"];
  std::string second = Call("POST", list, {{"fields", {{"InvitedId", "c"}}}}, Anonymous()).body["id"];
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(Call("POST", list, {{"fields", {{"InvitedId", bobId}}}}).ErrorCode(), 19);

  EXPECT_EQ(Call("GET", list, nullptr, bob).ErrorCode(), 20);
  Json documents = Call("GET", list, nullptr, ann).body["documents"];
  ASSERT_EQ(documents.size(), 2u);
  // Entries are listed in the order they were added, so bob's comes before the other player's.
  EXPECT_EQ(documents[0]["id"], first);
  EXPECT_EQ(documents[0]["fields"]["InvitedId"], bobId);
  EXPECT_EQ(documents[1]["id"], second);

  std::string entry = "Invite-Rewards/" + annId + "/List/" + first;
  EXPECT_EQ(Call("DELETE", "/documents/" + entry, nullptr, bob).ErrorCode(), 20);
  // Owning the list does not allow rewriting an entry in it; ann can read and delete entries but
  // not PUT over one.
  EXPECT_EQ(Call("PUT", "/documents/" + entry, {{"fields", {{"InvitedId", "x"}}}}, ann).ErrorCode(), 20);
  EXPECT_EQ(Call("POST", "/batch/delete", {{"paths", {entry}}}, bob).ErrorCode(), 20);
  ASSERT_EQ(
      Call("POST", "/batch/delete", {{"paths", {entry, "Invite-Rewards/" + annId + "/List/" + second}}}, ann).status,
      200);
  EXPECT_TRUE(Call("GET", list, nullptr, ann).body["documents"].empty());
}

TEST_F(DocumentsTest, OtherPathsAndMalformedOnesAreRefused) {
  // Well-formed paths outside the permitted places give 403, wrongly shaped ones 400. Users alone
  // names no document, an invite path without its List names no collection, and the escaped id
  // decodes to one with a quote, a semicolon and a space.
  struct Case {
    const char* method;
    std::string path;
    int status;
  } cases[] = {
      {"GET", "/documents/Other/" + annId, 403}, {"PUT", "/documents/Invite-Rewards/" + annId, 403},
      {"GET", "/collections/Users", 403},        {"POST", "/collections/Users", 403},
      {"GET", "/documents/Users", 400},          {"GET", "/documents/Users/" + annId + "/x", 400},
      {"GET", "/documents/Users/..", 400},       {"GET", "/documents/Users/a%27%3B%20DROP", 400},
      {"GET", "/documents/Users//x", 400},       {"GET", "/collections/Invite-Rewards/" + annId, 400},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        Call(c.method, c.path, c.method == std::string("GET") ? Json() : Json{{"fields", Json::object()}}, ann).status,
        c.status)
        << c.method << " " << c.path;
  }
  // An entry that is not text refuses the batch, and so does a single text where a list belongs.
  EXPECT_EQ(Call("POST", "/batch/delete", {{"paths", {"Users/" + annId, 5}}}, ann).status, 400);
  EXPECT_EQ(Call("POST", "/batch/delete", {{"paths", "Users/" + annId}}, ann).status, 400);
}

}  // namespace
}  // namespace server
