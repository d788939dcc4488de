/*
 * Runs the HTTP backend against a small game server in the same process and checks accounts,
 * documents, functions, links and remote values across launches and outages. The server answers
 * off the test's thread while the test runs frames, so the mutex in FakeServer guards the fields
 * both sides touch. Calling Install again stands for the next launch, since it works over the same
 * folder of kept files. Tasks finish only while frames run, so a test awaits them or steps frames
 * until they are done.
 */
#include "services/backend/http/http_backend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/device/data_directory.h"
#include "frames_until.h"
#include "logged_errors.h"
#include "loopback_server.h"
#include "scene_fixture.h"
#include "services/backend/backend.h"
#include "services/backend/http/json_file.h"
#include "services/remote_config/remote_config_service.h"

namespace services::http {
namespace {

using engine::ParseJson;
using engine::Value;

// A small stand-in of the game server: one account, documents by path, a function, a config and a short link.
// `down` makes every route answer 503, as a server that is restarting.
class FakeServer {
 public:
  FakeServer() {
    // Wraps a route so that the mutex is held for the whole handler and an outage is answered
    // before the handler runs. Handlers can therefore use the fields freely, but must not lock the
    // mutex themselves: it is not recursive, and they would deadlock.
    auto guarded = [this](auto handler) {
      return [this, handler](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        ++requests;
        if (down) {
          response.status = 503;
          return;
        }
        handler(request, response);
      };
    };
    server.Get("/ping", guarded([](const auto&, auto& response) { Json(response, R"({"ok":true})"); }));
    // Each sign-in gives the same token and user, and t-1 is the token that the guarded routes
    // below accept.
    server.Post("/auth/anonymous", guarded([](const auto&, auto& response) {
                  Json(response, R"({"token":"t-1","user":{"userId":"u1","isAnonymous":true}})");
                }));
    // Refuses whatever is sent; the code in the body is the one the test expects to see as
    // WrongPassword.
    server.Post("/auth/signin", guarded([](const auto&, auto& response) {
                  response.status = 400;
                  Json(response, R"({"error":{"code":14,"message":"wrong password"}})");
                }));
    server.Get("/auth/user", guarded([](const httplib::Request& request, auto& response) {
                 if (request.get_header_value("Authorization") != "Bearer t-1") {
                   response.status = 401;
                   Json(response, R"({"error":{"code":19,"message":"not signed in"}})");
                   return;
                 }
                 // Differs on purpose from the record given at sign-in: the name is set and
                 // isAnonymous is false, so a test can tell a refreshed user from a kept one.
                 Json(response, R"({"user":{"userId":"u1","isAnonymous":false,"displayName":"Ann"}})");
               }));
    // The group takes the rest of the path with its slashes, so a document is stored under a key
    // such as "Users/u1". Reading asks for no token, unlike the two writing routes.
    server.Get(R"(/documents/(.+))", guarded([this](const httplib::Request& request, auto& response) {
                 auto found = documents.find(request.matches[1]);
                 if (found == documents.end()) {
                   response.status = 404;
                   Json(response, R"({"error":{"code":40,"message":"no document"}})");
                   return;
                 }
                 Json(response, R"({"fields":)" + found->second + "}");
               }));
    server.Put(R"(/documents/(.+))", guarded([this](const httplib::Request& request, auto& response) {
                 // Checked before anything is recorded, so writes lists accepted writes only.
                 if (!Signed(request, response)) return;
                 Value body = ParseJson(request.body);
                 writes.push_back("set " + engine::ToJson(body["fields"]));
                 documents[request.matches[1]] = engine::ToJson(body["fields"]);
                 Json(response, "{}");
               }));
    server.Patch(R"(/documents/(.+))", guarded([this](const httplib::Request& request, auto& response) {
                   if (!Signed(request, response)) return;
                   // An update does not create a document, so one that arrives before its set
                   // fails with 404.
                   auto found = documents.find(request.matches[1]);
                   if (found == documents.end()) {
                     response.status = 404;
                     Json(response, R"({"error":{"code":40,"message":"no document"}})");
                     return;
                   }
                   Value document = ParseJson(found->second);
                   Value body = ParseJson(request.body);
                   // The updates are pairs of field and value, applied in order. [["coins",7]] on
                   // {"coins":10,"level":1} leaves {"coins":7,"level":1}; fields that are not
                   // named stay.
                   for (const Value& pair : body["updates"].AsArray()) document[pair[0].AsString()] = pair[1];
                   writes.push_back("update " + engine::ToJson(body["updates"]));
                   found->second = engine::ToJson(document);
                   Json(response, "{}");
                 }));
    // Sends the data member back as the result, so a test sees both the wrapping of the call and
    // the unwrapping of its answer.
    server.Post("/functions/echo", guarded([](const httplib::Request& request, auto& response) {
                  Json(response, R"({"result":)" + engine::ToJson(ParseJson(request.body)["data"]) + "}");
                }));
    server.Post("/functions/broken", guarded([](const auto&, auto& response) {
                  response.status = 400;
                  Json(response, R"({"error":{"code":1,"message":"bad data"}})");
                }));
    server.Get("/config", guarded([this](const auto&, auto& response) { Json(response, config); }));
    server.Post("/links", guarded([this](const httplib::Request& request, auto& response) {
                  lastLinkRequest = request.body;
                  Json(response, R"({"url":"http://127.0.0.1/l/abc"})");
                }));
    server.Get("/l/abc", guarded([](const auto&, auto& response) {
                 response.status = 302;
                 response.set_header("Location", "https://tilebasket.example/?inviteby=u9");
               }));
    server.Post(R"(/providers/([^/]+)/token)", guarded([this](const httplib::Request& request, auto& response) {
                  // The whole body is kept as text, so two entries are equal only when each member
                  // in them is.
                  secrets.push_back(engine::ToJson(ParseJson(request.body)));
                  // The provider from the path becomes part of the token: google.com gives
                  // "id-google.com", which shows the test which provider was asked.
                  Json(response, R"({"idToken":"id-)" + request.matches[1].str() + "\"}");
                }));
    // Comes after all the routes, so that no request can arrive before its handler is there.
    loopback.emplace(server);
  }

  static void Json(httplib::Response& response, const std::string& body) {
    response.set_content(body, "application/json");
  }

  // Refuses writes without the player's token, as the real server does.
  static bool Signed(const httplib::Request& request, httplib::Response& response) {
    std::string authorization = request.get_header_value("Authorization");
    if (authorization == "Bearer t-1") return true;
    // No token at all gives 401, a wrong one 403.
    response.status = authorization.empty() ? 401 : 403;
    Json(response, authorization.empty() ? R"({"error":{"code":19,"message":"not signed in"}})"
                                         : R"({"error":{"code":20,"message":"not yours"}})");
    return false;
  }

  std::string Url() const { return loopback->Url(""); }

  // Held by guarded during each request; a test takes it too before it touches the fields below
  // while the server runs.
  std::mutex mutex;
  bool down = false;
  int requests = 0;
  std::map<std::string, std::string> documents;
  std::vector<std::string> writes;
  std::vector<std::string> secrets;
  std::string config = R"({"values":{"coins":"25"}})";
  std::string lastLinkRequest;
  httplib::Server server;
  // Declared last and so destroyed first, while the server and the fields used by its handlers
  // still exist.
  std::optional<testing_support::LoopbackServer> loopback;
};

class HttpBackendTest : public testing_support::SceneTest {
 protected:
  std::filesystem::path Folder() const { return engine::DataDirectory() / "online"; }

  // Without a url the backend talks to fake_. The last member is the setting that lets game
  // services sign in, which is off here. The folder stays the same from call to call, and that is
  // what carries a session from one launch to the next.
  HttpBackend Install(std::optional<std::string> link = std::nullopt, std::string url = {}) {
    return InstallHttpBackend({url.empty() ? fake_.Url() : url, Folder(), std::move(link), false});
  }

  // Runs frames until the task is done, letting the loopback server answer in real time.
  template <typename T>
  T Await(engine::Task<T> task) {
    // The server may answer by the next frame; never inside the call.
    EXPECT_FALSE(task.IsDone()) << "answered inside the call";
    FramesUntil([&] { return task.IsDone(); });
    return task.GetResult();
  }

  void FramesUntil(const std::function<bool()>& done) {
    testing_support::FramesUntil(done, [this] { Frame(); });
  }

  // Runs the task to its end and gives the code of its AuthError, or -1 when it succeeds. Another
  // kind of exception passes through and fails the test.
  template <typename T>
  int ErrorCode(engine::Task<T> task) {
    FramesUntil([&] { return task.IsDone(); });
    try {
      task.GetResult();
    } catch (const AuthError& error) {
      return error.code;
    }
    return -1;
  }

  // Returns a copy made under the lock, so the caller can compare it while the server goes on
  // answering.
  std::vector<std::string> Writes() {
    std::lock_guard lock(fake_.mutex);
    return fake_.writes;
  }
  // Waits for a request in progress to finish; the change holds from the next one on.
  void SetDown(bool down) {
    std::lock_guard lock(fake_.mutex);
    fake_.down = down;
  }

  FakeServer fake_;
  const DocumentReference user_{"Users", "u1"};
};

TEST_F(HttpBackendTest, SignInIsKeptInAFileOnlyItsUserReadsAndKnownAtTheNextLaunch) {
  HttpBackend backend = Install();
  int changes = 0;
  backend.accounts->UserChanged().Add([&] { ++changes; });
  BackendUser user = Await(backend.accounts->SignInAnonymously());
  EXPECT_EQ(user.userId, "u1");
  EXPECT_EQ(changes, 1);
  std::filesystem::path session = Folder() / SessionFile::kFileName;
  struct stat status{};
  ASSERT_EQ(::stat(session.c_str(), &status), 0);
  // The mask keeps the permission bits alone. Only the owner may read or write, because the file
  // holds the sign-in token.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  HttpBackend next = Install();
  // Known straight after Install, with no request awaited, so it comes from the kept file.
  ASSERT_TRUE(next.accounts->CurrentUser());
  EXPECT_EQ(next.accounts->CurrentUser()->userId, "u1");
  // The kept token signs the next launch's requests: the refreshed record comes back.
  Await(next.accounts->RefreshUser());
  EXPECT_EQ(next.accounts->CurrentUser()->displayName, "Ann");
  EXPECT_FALSE(next.accounts->CurrentUser()->isAnonymous);

  next.accounts->SignOut();
  EXPECT_FALSE(next.accounts->CurrentUser());
  // A third launch shows that signing out cleared the file as well, not just the user in memory.
  EXPECT_FALSE(Install().accounts->CurrentUser());
}

TEST_F(HttpBackendTest, AccountFailuresCarryTheServersCodeOrTheNetworksAndLogNoSecret) {
  HttpBackend backend = Install();
  EXPECT_EQ(ErrorCode(backend.accounts->SignInWithEmail("a@b.c", "hunter22")),
            static_cast<int>(AuthErrorCode::WrongPassword));
  // Nothing listens on this port, so the connection itself fails and there is no server code to
  // pass on.
  HttpBackend unreachable =
      Install(std::nullopt, "http://127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort()));
  EXPECT_EQ(ErrorCode(unreachable.accounts->SignInAnonymously()), static_cast<int>(AuthErrorCode::NetworkError));
  // The password was part of the failed sign-in above and must not turn up in a warning about it.
  for (const std::string& line : testing_support::LoggedWarnings()) {
    EXPECT_EQ(line.find("hunter22"), std::string::npos) << line;
  }
}

TEST_F(HttpBackendTest, AnUnknownTokenSignsThePlayerOutAtTheRefresh) {
  // Has to be written before Install, which picks the session up. The server knows only t-1, so
  // the refresh is answered with 401.
  WriteJsonFile(Folder() / SessionFile::kFileName,
                ParseJson(R"({"token":"stale","user":{"userId":"u1","isAnonymous":true}})"));
  HttpBackend backend = Install();
  ASSERT_TRUE(backend.accounts->CurrentUser());
  // The refresh itself does not fail; its outcome shows in the missing user afterwards.
  Await(backend.accounts->RefreshUser());
  EXPECT_FALSE(backend.accounts->CurrentUser());
}

TEST_F(HttpBackendTest, WritesGoOutInOrderAndLeaveTheOutboxOnlyWhenAnswered) {
  HttpBackend backend = Install();
  Await(backend.accounts->SignInAnonymously());
  // The player is signed in by now, so the outage is the one thing that holds the writes back.
  SetDown(true);
  // The task completes although the server is away: a write is done for the caller once it waits
  // in the outbox.
  Await(backend.documents->Set(user_, ParseJson(R"({"coins":10,"level":1})")));
  Await(backend.documents->Update(user_, {{"coins", Value(7)}}));
  EXPECT_EQ(backend.documents->PendingWrites(), 2u);
  // With the server away, a read gives the kept document with the device's writes in it.
  std::optional<Value> kept = Await(backend.documents->Get(user_));
  ASSERT_TRUE(kept);
  // The set gave 10 and 1, and the waiting update then changed coins to 7.
  EXPECT_EQ(*kept, ParseJson(R"({"coins":7,"level":1})"));

  SetDown(false);
  // No new call is made here; running frames is enough for the outbox to try again.
  FramesUntil([&] { return backend.documents->PendingWrites() == 0; });
  // The order matters: an update sent first would be refused, since the document does not exist
  // before the set.
  EXPECT_EQ(Writes(), (std::vector<std::string>{R"(set {"coins":10,"level":1})", R"(update [["coins",7]])"}));
  // An empty list on disk means that the next launch does not send these writes again.
  EXPECT_EQ(ReadJsonFile(Folder() / DocumentOutbox::kFileName), Value::MakeArray());
}

TEST_F(HttpBackendTest, WritesLeftByAKilledRunGoOutAtTheNextLaunch) {
  {
    // The inner block ends the backend's life before the next launch begins.
    HttpBackend backend = Install();
    Await(backend.accounts->SignInAnonymously());
    SetDown(true);
    Await(backend.documents->Set(user_, ParseJson(R"({"coins":3})")));
  }
  // The backend is gone as with a kill: the outbox file is all that is left.
  ASSERT_EQ(ReadJsonFile(Folder() / DocumentOutbox::kFileName).Size(), 1u);
  SetDown(false);
  // Nobody signs in again here, yet the server accepts the write, so it was signed with the token
  // kept by the first run.
  HttpBackend next = Install();
  FramesUntil([&] { return next.documents->PendingWrites() == 0; });
  EXPECT_EQ(Writes(), (std::vector<std::string>{R"(set {"coins":3})"}));
}

TEST_F(HttpBackendTest, AReadGivesTheServersDocumentWithTheWritesStillWaiting) {
  HttpBackend backend = Install();
  {
    // Placed in the server directly, so writes stays empty and later shows the update alone.
    std::lock_guard lock(fake_.mutex);
    fake_.documents["Users/u1"] = R"({"coins":1,"level":4})";
  }
  // Not signed in yet: the server refuses the update for now, and it waits in the outbox.
  Await(backend.documents->Update(user_, {{"coins", Value(9)}}));
  std::optional<Value> read = Await(backend.documents->Get(user_));
  ASSERT_TRUE(read);
  // The server's coins of 1 gives way to the waiting 9, while level comes from the server as it
  // is.
  EXPECT_EQ(*read, ParseJson(R"({"coins":9,"level":4})"));
  // A refusal for want of a sign-in leaves the write waiting; dropping it would lose the player's
  // change.
  EXPECT_EQ(backend.documents->PendingWrites(), 1u);
  Await(backend.accounts->SignInAnonymously());
  FramesUntil([&] { return backend.documents->PendingWrites() == 0; });
  EXPECT_EQ(Writes(), (std::vector<std::string>{R"(update [["coins",9]])"}));
}

TEST_F(HttpBackendTest, AMissingDocumentIsNoneAndAnUnreachableOneWithoutACopyFails) {
  HttpBackend backend = Install();
  // A 404 is an answer, so the result is empty and nothing is thrown.
  EXPECT_FALSE(Await(backend.documents->Get({"Users", "nobody"})));
  SetDown(true);
  // This time the server cannot say whether the document exists and no copy was kept, so the read
  // has to fail; an empty result would claim that there is no document.
  engine::Task<std::optional<Value>> read = backend.documents->Get({"Users", "nobody"});
  FramesUntil([&] { return read.IsDone(); });
  EXPECT_ANY_THROW(read.GetResult());
}

TEST_F(HttpBackendTest, FunctionsAnswerTheirResultOrFailWithTheServersMessage) {
  HttpBackend backend = Install();
  EXPECT_EQ(Await(backend.functions->Call("echo", ParseJson(R"({"key":"k"})"))), ParseJson(R"({"key":"k"})"));
  engine::Task<Value> broken = backend.functions->Call("broken", Value::MakeObject());
  FramesUntil([&] { return broken.IsDone(); });
  // The server's error answer arrives as the exception type for functions, not as an AuthError.
  EXPECT_THROW(broken.GetResult(), CallableError);
}

TEST_F(HttpBackendTest, TheCheckNeedsTheServerOrAKeptSignIn) {
  HttpBackend backend = Install();
  // Passes without a sign-in, as the server answers.
  EXPECT_EQ(Await(backend.kit->CheckAndFixDependencies()), DependencyStatus::Available);
  SetDown(true);
  engine::Task<DependencyStatus> failing = backend.kit->CheckAndFixDependencies();
  FramesUntil([&] { return failing.IsDone(); });
  // Neither the server nor a kept sign-in is there, so the check fails. Below, the same outage
  // passes because a sign-in was kept in between.
  EXPECT_ANY_THROW(failing.GetResult());
  SetDown(false);
  Await(backend.accounts->SignInAnonymously());
  SetDown(true);
  EXPECT_EQ(Await(backend.kit->CheckAndFixDependencies()), DependencyStatus::Available);
}

TEST_F(HttpBackendTest, ALaunchLinkOfTheServerIsResolvedBeforeItIsDelivered) {
  std::string shortLink = fake_.Url() + "/l/abc";
  HttpBackend backend = Install(shortLink);
  std::vector<std::string> links;
  // Added before the check, since the link is delivered in the course of it.
  backend.kit->LinkReceived().Add([&](const std::string& link) { links.push_back(link); });
  Await(backend.kit->CheckAndFixDependencies());
  // The listener gets the target of the redirect, never the short link the app was launched with.
  EXPECT_EQ(links, (std::vector<std::string>{"https://tilebasket.example/?inviteby=u9"}));
  Await(backend.kit->CheckAndFixDependencies());
  EXPECT_EQ(links.size(), 1u) << "a launch link is delivered once";

  ShortLink made = Await(backend.kit->CreateShortLink({"https://x/?inviteby=u1", "https://x", "app", "app", true}));
  EXPECT_EQ(made.url, "http://127.0.0.1/l/abc");
  std::lock_guard lock(fake_.mutex);
  // The last argument of the request above, true, has to reach the server under this name.
  EXPECT_EQ(ParseJson(fake_.lastLinkRequest)["unguessablePath"], Value(true));
}

TEST_F(HttpBackendTest, RemoteValuesAreKeptForALaunchWithTheServerDown) {
  // The returned backend is not needed: installing it also sets what RemoteConfigBackend gives.
  Install();
  EXPECT_TRUE(Await(RemoteConfigBackend().FetchAndActivate()));
  EXPECT_EQ(RemoteConfigBackend().GetValue("coins")->AsString(), "25");
  SetDown(true);
  Install();
  // Read before a fetch is made, so the value comes from what the earlier launch kept.
  EXPECT_EQ(RemoteConfigBackend().GetValue("coins")->AsString(), "25");
  engine::Task<bool> fetch = RemoteConfigBackend().FetchAndActivate();
  FramesUntil([&] { return fetch.IsDone(); });
  EXPECT_ANY_THROW(fetch.GetResult());
  // A failed fetch throws but leaves the earlier values in place.
  EXPECT_EQ(RemoteConfigBackend().GetValue("coins")->AsString(), "25");
}

TEST_F(HttpBackendTest, TheDeviceAccountProvesItselfWithItsKeptSecret) {
  HttpBackend backend = Install();
  backend.accountSignIn->Configure({});
  SignedInAccount first = Await(backend.accountSignIn->SignIn());
  EXPECT_EQ(first.idToken, "id-google.com");
  // Signs in again as a new launch, which has to find the same secret in the kept file.
  Await(Install().accountSignIn->SignIn());
  std::lock_guard lock(fake_.mutex);
  ASSERT_EQ(fake_.secrets.size(), 2u);
  EXPECT_EQ(fake_.secrets[0], fake_.secrets[1]) << "the same account and secret at every launch";
  struct stat status{};
  ASSERT_EQ(::stat((Folder() / ProviderTokens::kFileName).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(HttpBackendTest, GameServicesDeclineUnlessTheSettingLetsThemSignIn) {
  HttpBackend backend = Install();
  // Without the setting, signing in ends with no player and no exception, whereas asking for
  // server access fails.
  EXPECT_FALSE(Await(backend.gameServices->Authenticate()));
  engine::Task<std::string> access = backend.gameServices->RequestServerSideAccess(true);
  Frame();
  // The refusal, too, must not arrive within the first frame.
  EXPECT_FALSE(access.IsDone());
  FramesUntil([&] { return access.IsDone(); });
  EXPECT_ANY_THROW(access.GetResult());

  // The last member turns the setting on; all else is as in Install.
  HttpBackend signing = InstallHttpBackend({fake_.Url(), Folder(), std::nullopt, true});
  std::optional<GameServicesUser> player = Await(signing.gameServices->Authenticate());
  ASSERT_TRUE(player);
  // Game services ask for a token under a provider name of their own, not the google.com used by
  // the device account.
  EXPECT_EQ(Await(signing.gameServices->RequestServerSideAccess(true)), "id-playgames.google.com");
}

}  // namespace
}  // namespace services::http
