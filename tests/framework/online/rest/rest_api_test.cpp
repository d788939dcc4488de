/*
 * Runs the REST helpers against a real HTTP server on a loopback port and checks bodies, typed
 * mapping, error text and log lines. The handlers run on the server's own threads, while the test
 * thread starts a request and keeps running frames until its task is done. Await does both the
 * waiting and the reading; tests that expect a failure wait with FramesUntil and read the task
 * themselves. The handlers for slow answers block on a gate shared with the fixture, which a test
 * or TearDown opens.
 */
#include "framework/online/rest/rest_api.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/net/http_task.h"
#include "engine/runtime/services.h"
#include "framework/framework_test.h"
#include "framework/online/rest/web_request_awaiter.h"
#include "framework/startup/global_config.h"
#include "logged_errors.h"
#include "loopback_server.h"

namespace {

using engine::Task;
using orvix::RequestPairs;
using orvix::RestAPI;
using orvix::WebForm;
using orvix::WebRequestBuilder;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The order of the fields here is also their order in the JSON that Serialize writes. The zero
// defaults matter: they are what the tests expect to find when an answer lacks a member or does
// not fit.
struct ScoreRow {
  static void Reflect(engine::TypeInfo<ScoreRow>& type) {
    type.Field("name", &ScoreRow::name).Field("score", &ScoreRow::score).Field("rank", &ScoreRow::rank);
  }
  bool operator==(const ScoreRow&) const = default;

  std::string name;
  int score = 0;
  int rank = 0;
};

// GetResult rethrows what the task failed with, and its text is handed back. The task must be done
// first, so callers run frames before this. A task that succeeded gives a text that cannot pass
// the checks for an error prefix.
template <typename T>
std::string ErrorOf(const Task<T>& task) {
  try {
    task.GetResult();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(no error)";
}

class RestApiTest : public testing_support::FrameworkTest {
 protected:
  // The routes are all registered before the loopback server is created, because its constructor
  // starts the thread that serves them.
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<ScoreRow>("ScoreRow");
    // The handler keeps only the pointer, so the body must outlive the server. String literals do.
    auto reply = [](const char* body) {
      return [body](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/json");
      };
    };
    // Echoes the raw target, with its escapes still in place, so a test sees exactly what was sent
    // and not a decoded form of it.
    server_.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.target, "text/plain");
    });
    server_.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.target + "|" + request.get_header_value("Content-Type") + "|" + request.body,
                           "text/plain");
    });
    // The answer lacks rank and has a member that ScoreRow does not know; the mapping has to cope
    // with both.
    server_.Post("/record", reply(R"({"name":"Ann","score":120,"unknown":[1]})"));
    server_.Get("/record", reply(R"({"name":"Ann","score":120,"unknown":[1]})"));
    // The score is text where a number is wanted, and rank follows it. Reading rank as 0 and not 3
    // shows that the mapping stopped at the score.
    server_.Get("/partial", reply(R"({"name":"Bo","score":"high","rank":3})"));
    server_.Get("/array", reply("[1,2]"));
    server_.Get("/text", reply("not json"));
    server_.Get("/empty", reply(""));
    for (const char* path : {"/fail", "/slow", "/garbled"}) {
      // The path is held as a std::string so that the comparisons below compare text and not
      // addresses. The handler also uses the fixture's gate, which therefore has to outlive the
      // server.
      auto answer = [this, path = std::string(path)](const httplib::Request&, httplib::Response& response) {
        if (path == "/fail") {
          response.status = 500;
          response.set_content("{}", "application/json");
        } else if (path == "/slow") {
          gate_.Wait();
          response.set_content(R"({"name":"late"})", "application/json");
        } else {
          // The status is a success, but the body does not match its declared encoding, so the
          // client fails while decoding and not on the status.
          response.set_header("Content-Encoding", "gzip");
          response.set_content("this is not gzip", "application/json");
        }
      };
      server_.Get(path, answer);
      server_.Post(path, answer);
    }
    loopback_.emplace(server_);
  }

  void TearDown() override {
    // The gate opens first, so that a handler still waiting in it can return. Otherwise stopping
    // the server below could take the rest of the gate's five seconds.
    gate_.Open();
    FrameworkTest::TearDown();
    loopback_.reset();
  }

  std::string Url(std::string_view path) const { return loopback_->Url(path); }

  // Runs whole frames until done holds and gives their number; fails the test after ten seconds.
  int FramesUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int frames = 0;
    // The condition is checked before the first frame, so a task that is already done gives 0. The
    // tests that ask for at least one frame rely on this.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        // This records a failure but does not throw, so the caller goes on with whatever state the
        // task is in.
        ADD_FAILURE() << "still waiting after " << frames << " frames";
        break;
      }
      Frame();
      ++frames;
      // Gives the server's threads time to work, and ties the frame count to real time: a frame
      // takes at least one millisecond.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
  }

  // A failed task throws from here, which ends the test unless the caller catches it.
  template <typename T>
  T Await(const Task<T>& task) {
    FramesUntil([&] { return task.IsDone(); });
    return task.GetResult();
  }

  static void EnableRestLog() {
    auto profile = std::make_shared<orvix::ProfileConfig>("Logging");
    profile->logRestApi = true;
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
  }
  // Keeps only the REST lines, so that other info messages cannot upset the exact comparisons.
  static std::vector<std::string> RestLogLines() {
    std::vector<std::string> lines;
    for (const std::string& line : testing_support::LoggedInfos()) {
      if (line.find("RestAPI-") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  // Members are destroyed in reverse order, so the loopback server goes first. It refers to
  // server_, whose handlers refer to gate_.
  httplib::Server server_;
  testing_support::AnswerGate gate_;
  std::optional<testing_support::LoopbackServer> loopback_;
};

TEST_F(RestApiTest, GetSendsTheQueryAndPostSendsTheFormOnlyInTheBody) {
  // The space becomes %20 and the ampersand %26, so the second value stays one value and does not
  // start a third parameter.
  EXPECT_EQ(Await(RestAPI::GET(Url("/echo"), {"a", 1, "b", "x y&z"})), "/echo?a=1&b=x%20y%26z");
  // With no pairs the question mark is still added.
  EXPECT_EQ(Await(RestAPI::GET(Url("/echo"), {})), "/echo?");
  // The handler joins target, content type and body with bars. The target ends in a bare question
  // mark, so the pairs travelled in the body alone.
  EXPECT_EQ(Await(RestAPI::POST(Url("/form"), WebRequestBuilder::BuilForm({"name", "Ann", "score", 120}))),
            "/form?|application/x-www-form-urlencoded|name=Ann&score=120");
}

TEST_F(RestApiTest, TypedVariantsMapTheJsonBodyAndIgnoreWhatDoesNotFit) {
  const ScoreRow ann{"Ann", 120, 0};
  EXPECT_EQ(Await(RestAPI::GET<ScoreRow>(Url("/record"), {})), ann);
  EXPECT_EQ(Await(RestAPI::POST<ScoreRow>(Url("/record"), RequestPairs{"id", 1})), ann);
  EXPECT_EQ(Await(RestAPI::POST<ScoreRow>(Url("/record"), WebForm())), ann);
  // A member of the wrong kind ends the mapping there; an answer of another shape leaves the default.
  EXPECT_EQ(Await(RestAPI::GET<ScoreRow>(Url("/partial"), {})), (ScoreRow{"Bo", 0, 0}));
  EXPECT_EQ(Await(RestAPI::GET<ScoreRow>(Url("/array"), {})), ScoreRow{});
  EXPECT_EQ(Await(RestAPI::GET<std::vector<int>>(Url("/array"), {})), (std::vector<int>{1, 2}));

  // Neither body is JSON, so the typed tasks finish as failed. Await is not used here because the
  // throw has to happen inside EXPECT_THROW. The untyped GET below accepts the same empty body as
  // plain text.
  for (const char* path : {"/text", "/empty"}) {
    Task<ScoreRow> garbage = RestAPI::GET<ScoreRow>(Url(path), {});
    FramesUntil([&] { return garbage.IsDone(); });
    EXPECT_THROW(garbage.GetResult(), engine::JsonError) << path;
  }
  EXPECT_EQ(Await(RestAPI::GET(Url("/empty"), {})), "");
}

TEST_F(RestApiTest, EveryVariantFailsWithTheHttpErrorMessageAndTheCallersUrl) {
  struct Case {
    std::string url;
    int timeOut;
    // Text the error must contain. "onnect" leaves out the first letter so that either case of it
    // matches. An empty hint matches everything, and then only the length check below asks for an
    // error text.
    const char* hint;
  };
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort()) + "/record", 0, "onnect"},
      {Url("/slow"), 1, "timed out"},
      {Url("/fail"), 0, "500"},
      {Url("/garbled"), 0, ""},
  };
  for (const Case& c : cases) {
    // Set again for each case, before its requests start, so that the time-out of the slow case
    // does not carry over to the next.
    RestAPI::SetTimeOut(c.timeOut);
    Task<std::string> get = RestAPI::GET(c.url, {"q", "1"});
    Task<std::string> post = RestAPI::POST(c.url, WebRequestBuilder::BuilForm({"q", "1"}));
    Task<ScoreRow> typedGet = RestAPI::GET<ScoreRow>(c.url, {"q", "1"});
    Task<ScoreRow> typedPost = RestAPI::POST<ScoreRow>(c.url, RequestPairs{"q", "1"});
    int frames = FramesUntil([&] { return get.IsDone() && post.IsDone() && typedGet.IsDone() && typedPost.IsDone(); });
    // Frames went on while the requests were out: none of them was answered inside a frame.
    EXPECT_GE(frames, 1);
    if (c.timeOut > 0) EXPECT_GT(frames, 30) << "the time-out ran out while frames went on";
    for (const std::string& error : {ErrorOf(get), ErrorOf(post), ErrorOf(typedGet), ErrorOf(typedPost)}) {
      EXPECT_THAT(error, StartsWith("HTTP ERROR "));
      // The message ends with the URL as the caller gave it: the GET requests also carry q=1, but
      // that does not show up here.
      EXPECT_THAT(error, EndsWith(" " + c.url));
      EXPECT_THAT(error, HasSubstr(c.hint));
      // The literal has two spaces, one on each side of the place of the error text. A message
      // with no text would have exactly this length plus the URL, so it has to be longer.
      EXPECT_GT(error.size(), std::string("HTTP ERROR  ").size() + c.url.size()) << "the error text is missing";
    }
  }
}

TEST_F(RestApiTest, FramesRunOnWhileARequestIsPending) {
  Task<ScoreRow> slow = RestAPI::GET<ScoreRow>(Url("/slow"), {});
  std::int64_t firstFrame = engine::time::Frame();
  // Thirty frames of about a millisecond stay far below the five seconds after which the gate
  // gives way by itself, so the request should still be pending afterwards.
  for (int i = 0; i < 30; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(engine::time::Frame() - firstFrame, 30);
  EXPECT_FALSE(slow.IsDone());
  gate_.Open();
  EXPECT_EQ(Await(slow).name, "late");
}

TEST_F(RestApiTest, RequestsAndResponsesAreLoggedOnlyWhenTheProfileAsks) {
  Await(RestAPI::GET(Url("/echo"), {"q", "1"}));
  EXPECT_TRUE(RestLogLines().empty());

  EnableRestLog();
  Await(RestAPI::GET(Url("/echo"), {"q", "1"}));
  Await(RestAPI::POST(Url("/form"), WebForm()));
  // The order is fixed because each request is awaited before the next starts. Request lines show
  // the full URL with its query; response lines show only the path, then the body on a new line.
  EXPECT_EQ(RestLogLines(),
            (std::vector<std::string>{"RestAPI-GET: " + Url("/echo?q=1"), "RestAPI-GET-res: /echo\n/echo?q=1",
                                      "RestAPI-POST: " + Url("/form?"),
                                      "RestAPI-POST-res: /form\n/form?|application/x-www-form-urlencoded|"}));
  EXPECT_EQ(RestAPI::ShortifyURI("no-slash"), "no-slash");
}

TEST_F(RestApiTest, ValuesSerialiseAsCompactJson) {
  EXPECT_EQ(RestAPI::Serialize(ScoreRow{"Ann", 120, 2}), R"({"name":"Ann","score":120,"rank":2})");
  EXPECT_EQ(RestAPI::Deserialize<ScoreRow>(RestAPI::Serialize(ScoreRow{"Ann", 120, 2})), (ScoreRow{"Ann", 120, 2}));
}

// The operation is taken by value and moved into the awaiter, so the coroutine does not depend on
// the caller's copy. If the operation is already done, the returned task is done as well when the
// call returns.
Task<std::string> BodyOf(engine::Task<engine::HttpResponse> operation) {
  engine::HttpResponse response = co_await orvix::WebRequestExtension::GetAwaiter(std::move(operation));
  co_return response.body;
}

// The text is written on a later frame, so the pointer must stay valid until the routine has
// finished.
engine::Routine CopyBody(engine::Task<engine::HttpResponse> operation, std::string* body) {
  engine::HttpResponse response = co_await orvix::WebRequestExtension::GetAwaiter(std::move(operation));
  *body = response.body;
}

TEST_F(RestApiTest, TheAwaiterGoesStraightOnWhenDoneAndResumesWhenTheRequestCompletes) {
  engine::HttpResponse done;
  done.result = engine::HttpResult::Success;
  done.body = "at once";
  Task<std::string> immediate = BodyOf(Task<engine::HttpResponse>::FromResult(done));
  ASSERT_TRUE(immediate.IsDone());
  EXPECT_EQ(immediate.GetResult(), "at once");

  engine::TaskSource<engine::HttpResponse> later;
  // Two awaiters watch the same source: this one is only polled by hand, while the coroutine below
  // is suspended on its own.
  orvix::WebRequestAwaiter awaiter = orvix::WebRequestExtension::GetAwaiter(later.GetTask());
  Task<std::string> waiting = BodyOf(later.GetTask());
  EXPECT_FALSE(awaiter.IsCompleted());
  EXPECT_FALSE(waiting.IsDone());
  done.body = "later";
  // Setting the result resumes the waiting coroutine within this call: no frame runs before its
  // result is read below.
  later.SetResult(done);
  EXPECT_TRUE(awaiter.IsCompleted());
  EXPECT_EQ(waiting.GetResult(), "later");

  // A routine polls it once a frame, here over a real request.
  std::string body;
  CopyBody(engine::SendAsync(engine::Http(), engine::HttpRequest::Get(Url("/echo"))), &body);
  FramesUntil([&] { return !body.empty(); });
  EXPECT_EQ(body, "/echo");
}

}  // namespace
