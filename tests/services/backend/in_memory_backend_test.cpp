/*
 * Checks the in-memory backend from the bottom up: writing into nested values by dotted path, the
 * document store built on such paths, callable functions, and the installed set that Backend()
 * hands out. Store and function calls answer through tasks after some frames, while Put, Peek and
 * the error fields act on the store at once. That lets a test arrange or inspect a document
 * without awaiting anything.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "scene_fixture.h"
#include "services/backend/answer_later_fixture.h"
#include "services/backend/backend.h"
#include "services/backend/field_path.h"
#include "services/backend/in_memory_document_store.h"
#include "services/backend/in_memory_functions.h"

namespace services {
namespace {

using engine::ParseJson;
using engine::Value;

class InMemoryBackendTest : public AnswerLaterTest {
 protected:
  InMemoryDocumentStore store_;
  const DocumentReference user_{"Users", "u1"};
};

TEST(FieldPathTest, SetsNestedMembersAndMakesMapsOnTheWay) {
  struct Case {
    const char* before;
    const char* path;
    const char* after;
  };
  // Each case writes 7 at the path. Siblings stay, as "y" does in the second case; missing maps
  // are made, so "a.b.c" on an empty object builds two; and a plain value in the way, the 3 in the
  // last case, gives place to a map.
  const Case cases[] = {
      {R"({"a": 1})", "b", R"({"a": 1, "b": 7})"},
      {R"({"a": {"x": 1, "y": 2}})", "a.x", R"({"a": {"x": 7, "y": 2}})"},
      {R"({})", "a.b.c", R"({"a": {"b": {"c": 7}}})"},
      {R"({"a": 3})", "a.b", R"({"a": {"b": 7}})"},
  };
  for (const Case& c : cases) {
    Value fields = ParseJson(c.before);
    SetFieldPath(fields, c.path, 7);
    EXPECT_EQ(fields, ParseJson(c.after)) << c.path;
  }
  Value fields = Value::MakeObject();
  // An empty path and an empty part at the start, middle or end are all refused.
  for (const char* bad : {"", "a..b", ".a", "a."}) EXPECT_THROW(SetFieldPath(fields, bad, 1), std::invalid_argument);
  // Beneath is strict: a path is not beneath itself, and sharing first letters, as "ab.c" does
  // with "a", is not enough without the dot.
  EXPECT_TRUE(IsBeneath("a.b", "a"));
  EXPECT_FALSE(IsBeneath("a", "a"));
  EXPECT_FALSE(IsBeneath("ab.c", "a"));
}

TEST_F(InMemoryBackendTest, DocumentsAreWrittenUpdatedByPathReadAndDeletedLater) {
  EXPECT_FALSE(Await(store_.Get(user_)));
  Await(store_.Set(user_, ParseJson(R"({"name": "Ann", "stats": {"1": 5}})")));
  // The keys are paths, so "stats.2" adds one entry and keeps "1": 5. Passing a whole "stats" map
  // is not needed to change a part of it.
  Await(store_.Update(user_, {{"stats.2", 9}, {"name", "Bo"}}));
  EXPECT_EQ(*Await(store_.Get(user_)), ParseJson(R"({"name": "Bo", "stats": {"1": 5, "2": 9}})"));
  // The two Get calls are counted, the one that found nothing included; Set and Update are not.
  EXPECT_EQ(store_.reads, 2);
  Await(store_.Delete(user_));
  EXPECT_FALSE(store_.Peek(user_));
}

TEST_F(InMemoryBackendTest, FailuresAreFailuresNotMissingDocuments) {
  store_.Put(user_, ParseJson(R"({"name": "Ann"})"));
  // Update needs an existing document and fails without one; it does not create it.
  engine::Task<> missing = store_.Update({"Users", "nobody"}, {{"name", "x"}});
  Frame(3);
  EXPECT_TRUE(missing.Failed());
  EXPECT_THROW(missing.GetResult(), std::runtime_error);

  store_.readError = "offline";
  engine::Task<std::optional<Value>> read = store_.Get(user_);
  Frame(3);
  EXPECT_TRUE(read.Failed());
  EXPECT_THROW(read.GetResult(), std::runtime_error);

  store_.writeError = "refused";
  engine::Task<> write = store_.Set(user_, Value::MakeObject());
  Frame(3);
  EXPECT_TRUE(write.Failed());
  EXPECT_THROW(write.GetResult(), std::runtime_error);
  // readError is still set, yet Peek returns the document, since it does not take the failing path
  // of Get. The refused Set left the old fields untouched.
  EXPECT_EQ(*store_.Peek(user_), ParseJson(R"({"name": "Ann"})"));
}

TEST_F(InMemoryBackendTest, FunctionsAnswerThroughTheirHandlersAndFailOtherwise) {
  InMemoryFunctions functions;
  functions.Register("echo", [](const Value& data) { return Value(data["key"].AsString() + "!"); });
  functions.Register("broken", [](const Value&) -> Value { throw std::runtime_error("bad input"); });
  Value data = Value::MakeObject();
  data["key"] = "k";
  EXPECT_EQ(Await(functions.Call("echo", data)), Value("k!"));
  ASSERT_EQ(functions.calls.size(), 1u);
  EXPECT_EQ(functions.calls[0].first, "echo");

  struct Case {
    const char* name;
    bool unreachable;
    const char* error;
  };
  // Three ways to fail: no handler, a handler that throws, whose text follows INTERNAL, and no
  // connection. "echo" has a working handler, so its failure comes from the flag alone, which is
  // set anew for each case.
  for (const Case& c : {Case{"missing", false, "NOT_FOUND"}, Case{"broken", false, "INTERNAL: bad input"},
                        Case{"echo", true, "UNAVAILABLE"}}) {
    functions.unreachable = c.unreachable;
    engine::Task<Value> call = functions.Call(c.name, data);
    Frame(3);
    ASSERT_TRUE(call.Failed()) << c.name;
    try {
      call.GetResult();
    } catch (const CallableError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
}

TEST_F(InMemoryBackendTest, TheDefaultBackendIsInMemoryAndReportsReady) {
  const BackendServices& backend = Backend();
  ASSERT_TRUE(backend.kit && backend.documents && backend.functions);
  EXPECT_EQ(Await(backend.kit->CheckAndFixDependencies()), DependencyStatus::Available);
  // The returned handles point to the very objects that Backend() now serves, so a test can steer
  // through them what other code gets.
  InMemoryBackend installed = InstallInMemoryBackend();
  EXPECT_EQ(Backend().documents.get(), installed.documents.get());
}

}  // namespace
}  // namespace services
