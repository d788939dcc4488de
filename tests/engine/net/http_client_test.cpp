/*
 * Drives HttpClient against a real httplib server on the loopback interface, so that answers come
 * back over a socket. Send starts a request and Poll runs the callbacks of the answers that have
 * arrived; Fetch joins the two into one blocking call for the simpler tests. Requests to /slow are
 * held back by a gate that the fixture shares with its server's handlers; tests read from it how
 * many handlers wait or have finished, and open it to let them answer. The certificate test runs a
 * TLS server of its own instead.
 */
#include "engine/net/http_client.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "logged_errors.h"
#include "loopback_server.h"

namespace engine {

// The names are indexed by the enumerator's value, so they must stand in the order of HttpResult,
// and a new enumerator needs a name here or the read goes past the array. The function stands
// outside the unnamed namespace because argument-dependent lookup would not find it in there.
void PrintTo(HttpResult result, std::ostream* out) {
  constexpr const char* kNames[] = {"Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
  *out << kNames[static_cast<int>(result)];
}

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Polls the client until `done` holds; false after ten seconds.
bool PollUntil(HttpClient& client, const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + 10s;
  // The condition is tested before the clock, so a result that arrives with the last Poll still
  // counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.Poll();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// A timeout is a non-fatal failure: the test goes on with a default HttpResponse, so its later
// checks may fail as well.
HttpResponse Fetch(HttpClient& client, HttpRequest request) {
  std::optional<HttpResponse> response;
  client.Send(std::move(request), [&](HttpResponse r) { response = std::move(r); });
  EXPECT_TRUE(PollUntil(client, [&] { return response.has_value(); }));
  return response.value_or(HttpResponse{});
}

using testing_support::LoopbackServer;
using testing_support::UnusedLoopbackPort;

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() {
    // Gives back the target as it was sent, still escaped, then a header, then the decoded q, so
    // one body shows both what crossed the wire and how the server read it.
    server_.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(
          request.target + "|" + request.get_header_value("X-Trace") + "|" + request.get_param_value("q"),
          "text/plain");
    });
    server_.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
    });
    auto echoBody = [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.method + "|" + request.get_header_value("Content-Type") + "|" + request.body,
                           "text/plain");
    };
    server_.Put("/body", echoBody);
    server_.Patch("/body", echoBody);
    server_.Delete("/body", echoBody);
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
      response.status = 302;
      response.set_header("Location", "https://elsewhere.example/?inviteby=u1");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      // Blocks the server's thread until the gate opens, so a request stays in flight for as long
      // as a test needs.
      gate_.Wait();
      response.set_content("late", "text/plain");
    });
    server_.Get("/long", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(1000, 'x'), "text/plain");
    });
    server_.Get("/garbled", [](const httplib::Request&, httplib::Response& response) {
      // The header promises gzip but the body is plain text, so the client's decoding must fail.
      response.set_header("Content-Encoding", "gzip");
      response.set_content("this is not gzip", "text/plain");
    });
    // Built last, so that the routes are in place before a request can come in.
    loopback_.emplace(server_);
  }

  // Handlers still blocked in /slow are released first, since the server cannot finish while one
  // of its threads waits on the gate. The client goes before the server it talks to.
  ~HttpClientTest() override {
    gate_.Open();
    client_.reset();
    loopback_.reset();
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", loopback_->Port(), path); }

  HttpClient& Client() { return *client_; }

  httplib::Server server_;
  testing_support::AnswerGate gate_;
  // Optional, so that the constructor can build it after adding the routes and the destructor can
  // end it at a chosen point. It uses server_ and is therefore declared after it.
  std::optional<LoopbackServer> loopback_;
  // Held by pointer so that a test can destroy the client early and keep the rest of the fixture;
  // Client() must not be called after that.
  std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
};

TEST_F(HttpClientTest, GetAppendsTheQueryEscapedAndSendsTheHeaders) {
  // The two bytes at the end of the name are one accented letter in UTF-8, and each becomes an
  // escape of its own. A space goes out as %20, not as a plus sign.
  HttpRequest request = HttpRequest::Get(Url("/echo"), {{"q", "a b&c=d"}, {"name", "caf\xc3\xa9"}});
  request.headers = {{"X-Trace", "7"}};
  HttpResponse response = Fetch(Client(), request);
  EXPECT_EQ(response.result, HttpResult::Success);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "/echo?q=a%20b%26c%3Dd&name=caf%C3%A9|7|a b&c=d");
}

TEST_F(HttpClientTest, PostSendsTheFormInInsertionOrder) {
  HttpResponse response =
      Fetch(Client(), HttpRequest::Post(Url("/form"), {{"zeta", "1"}, {"alpha", "x y"}, {"mid", "\xc3\xa9&"}}));
  EXPECT_EQ(response.result, HttpResult::Success);
  EXPECT_EQ(response.body, "application/x-www-form-urlencoded|zeta=1&alpha=x%20y&mid=%C3%A9%26");

  // An empty form still announces its content type; nothing follows the bar because the body is
  // empty.
  EXPECT_EQ(Fetch(Client(), HttpRequest::Post(Url("/form"), {})).body, "application/x-www-form-urlencoded|");
}

TEST_F(HttpClientTest, ABodyGoesAsItStandsWithItsMethodAndContentType) {
  for (HttpMethod method : {HttpMethod::Put, HttpMethod::Patch, HttpMethod::Delete}) {
    // Without a fourth argument the content type is application/json; the call after the loop
    // passes its own.
    HttpResponse response = Fetch(Client(), HttpRequest::WithBody(method, Url("/body"), R"({"a":[1,2]})"));
    EXPECT_EQ(response.result, HttpResult::Success);
    std::string verb = response.body.substr(0, response.body.find('|'));
    EXPECT_EQ(response.body, verb + R"(|application/json|{"a":[1,2]})");
  }
  EXPECT_EQ(Fetch(Client(), HttpRequest::WithBody(HttpMethod::Put, Url("/body"), "x", "text/plain")).body,
            "PUT|text/plain|x");
}

TEST_F(HttpClientTest, ARedirectNotFollowedGivesItsTarget) {
  HttpRequest request = HttpRequest::Get(Url("/moved"));
  // The 302 itself then comes back as the answer, and its Location header is handed over
  // unchanged, query included.
  request.followRedirects = false;
  HttpResponse response = Fetch(Client(), request);
  EXPECT_EQ(response.status, 302);
  EXPECT_EQ(response.location, "https://elsewhere.example/?inviteby=u1");
}

TEST_F(HttpClientTest, WaitingForAnswersLeavesThemForTheNextPoll) {
  bool called = false;
  Client().Send(HttpRequest::Get(Url("/echo")), [&](HttpResponse) { called = true; });
  // The wait ends once an answer is in, yet runs no callback: called turns true in the Poll that
  // follows.
  EXPECT_TRUE(Client().WaitForAnswers(std::chrono::seconds(5)));
  EXPECT_FALSE(called);
  Client().Poll();
  EXPECT_TRUE(called);
  // This route cannot answer while the gate is shut, so the wait runs out after 20 milliseconds
  // and gives false.
  Client().Send(HttpRequest::Get(Url("/slow")), [](HttpResponse) {});
  EXPECT_FALSE(Client().WaitForAnswers(std::chrono::milliseconds(20)));
}

TEST_F(HttpClientTest, AnErrorStatusIsAProtocolErrorThatKeepsTheBody) {
  HttpResponse response = Fetch(Client(), HttpRequest::Get(Url("/missing")));
  EXPECT_EQ(response.result, HttpResult::ProtocolError);
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "no such page");
  EXPECT_THAT(response.error, HasSubstr("404"));
}

TEST_F(HttpClientTest, ARefusedConnectionIsAConnectionError) {
  // The connection is refused before there is any HTTP answer, so the status stays 0 and the body
  // empty.
  HttpResponse response =
      Fetch(Client(), HttpRequest::Get(fmt::format("http://127.0.0.1:{}/echo", UnusedLoopbackPort())));
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_EQ(response.status, 0);
  EXPECT_EQ(response.body, "");
  EXPECT_NE(response.error, "");
}

TEST_F(HttpClientTest, AnAnswerLaterThanTheTimeOutIsAConnectionError) {
  HttpRequest request = HttpRequest::Get(Url("/slow"));
  // The gate stays shut during the test, so it takes this limit to end the request, well inside
  // the ten seconds of PollUntil.
  request.timeoutSeconds = 1;
  HttpResponse response = Fetch(Client(), request);
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_THAT(response.error, HasSubstr("timed out"));
  // No handler has got past the gate, so the client gave up by itself.
  EXPECT_EQ(gate_.Finished(), 0);
}

TEST_F(HttpClientTest, ABodyThatCannotBeTakenIsADataProcessingError) {
  HttpRequest tooLong = HttpRequest::Get(Url("/long"));
  // The route sends 1000 bytes. Going over the limit gives an error and an empty body, not the
  // first 100 bytes.
  tooLong.maxBodyBytes = 100;
  HttpResponse response = Fetch(Client(), tooLong);
  EXPECT_EQ(response.result, HttpResult::DataProcessingError);
  EXPECT_THAT(response.error, HasSubstr("100 bytes"));
  EXPECT_EQ(response.body, "");

  response = Fetch(Client(), HttpRequest::Get(Url("/garbled")));
  EXPECT_EQ(response.result, HttpResult::DataProcessingError);
  EXPECT_NE(response.error, "");
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnTheCallingThread) {
  // Empty until the callback has run, so it records both whether it ran and on which thread.
  std::optional<std::thread::id> calledOn;
  std::optional<HttpResponse> chained;
  Client().Send(HttpRequest::Get(Url("/echo"), {{"q", "first"}}), [&](HttpResponse) {
    calledOn = std::this_thread::get_id();
    // Sending from inside a callback works, and is answered in a later Poll.
    Client().Send(HttpRequest::Get(Url("/echo"), {{"q", "second"}}), [&](HttpResponse r) { chained = std::move(r); });
  });
  EXPECT_FALSE(calledOn);
  std::this_thread::sleep_for(200ms);  // the answer has long arrived on the worker thread
  EXPECT_FALSE(calledOn);

  ASSERT_TRUE(PollUntil(Client(), [&] { return calledOn.has_value(); }));
  EXPECT_EQ(*calledOn, std::this_thread::get_id());
  EXPECT_FALSE(chained);
  ASSERT_TRUE(PollUntil(Client(), [&] { return chained.has_value(); }));
  EXPECT_THAT(chained->body, HasSubstr("|second"));
  EXPECT_EQ(Client().PendingCount(), 0u);
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
  // Covers three stages of a request: held at the gate, already delivered, and answered but not
  // yet polled.
  int calls = 0;
  HttpRequestId inFlight = Client().Send(HttpRequest::Get(Url("/slow")), [&](HttpResponse) { ++calls; });
  HttpRequestId answered = Client().Send(HttpRequest::Get(Url("/echo")), [&](HttpResponse) { ++calls; });
  // Once the echo has called back, a cancel of an answered request can be tried.
  ASSERT_TRUE(PollUntil(Client(), [&] { return gate_.Waiting() == 1 && calls == 1; }));

  // No Poll runs between this Send and its Cancel, so the answer cannot have been delivered in the
  // meantime.
  HttpRequestId undelivered = Client().Send(HttpRequest::Get(Url("/echo")), [&](HttpResponse) { ++calls; });
  std::this_thread::sleep_for(200ms);  // answered on the worker thread, not yet delivered
  EXPECT_TRUE(Client().Cancel(inFlight));
  EXPECT_TRUE(Client().Cancel(undelivered));
  // Cancel gives true while the request is pending; a second cancel and a cancel after delivery
  // both give false.
  EXPECT_FALSE(Client().Cancel(inFlight));
  EXPECT_FALSE(Client().Cancel(answered));
  EXPECT_EQ(Client().PendingCount(), 0u);

  // Letting the held handler finish and then making one more round trip gives a stray callback the
  // chance to run. The count stays at 1, from the echo alone.
  gate_.Open();
  ASSERT_TRUE(PollUntil(Client(), [&] { return gate_.Finished() == 1; }));
  EXPECT_EQ(Fetch(Client(), HttpRequest::Get(Url("/echo"))).result, HttpResult::Success);
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsRequestsInFlight) {
  bool called = false;
  Client().Send(HttpRequest::Get(Url("/slow")), [&](HttpResponse) { called = true; });
  // Once the handler has reached the gate, the request is known to be in flight when the client is
  // destroyed.
  ASSERT_TRUE(PollUntil(Client(), [&] { return gate_.Waiting() == 1; }));
  client_.reset();
  // The server is still holding its answer back, so the client did not wait for it.
  EXPECT_EQ(gate_.Finished(), 0);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  testing_support::ExpectLoggedError("boom");
  int calls = 0;
  // The count rises before the throw, so a total of 2 covers both callbacks. An exception that
  // escaped Poll would end the test body instead.
  auto throwing = [&](HttpResponse) {
    ++calls;
    throw std::runtime_error("boom");
  };
  Client().Send(HttpRequest::Get(Url("/echo")), throwing);
  Client().Send(HttpRequest::Get(Url("/missing")), [&](HttpResponse) { ++calls; });
  ASSERT_TRUE(PollUntil(Client(), [&] { return calls == 2; }));
}

TEST_F(HttpClientTest, SendRefusesRequestsThatCannotBeSent) {
  HttpRequest noUrl;
  HttpRequest brokenHeader = HttpRequest::Get(Url("/echo"));
  // A line break inside a header value would begin a second header on the wire.
  brokenHeader.headers = {{"X-Trace", "1\r\nX-Injected: 2"}};
  HttpRequest formOnGet = HttpRequest::Get(Url("/echo"));
  formOnGet.form = {{"a", "1"}};
  HttpRequest negativeTimeOut = HttpRequest::Get(Url("/echo"));
  negativeTimeOut.timeoutSeconds = -1;
  for (const HttpRequest& request : {noUrl, brokenHeader, formOnGet, negativeTimeOut}) {
    // The refusal is an exception from Send itself, not an answer through the callback, and it
    // leaves nothing pending.
    EXPECT_THROW(Client().Send(request, {}), std::invalid_argument);
  }
  EXPECT_EQ(Client().PendingCount(), 0u);
}

TEST(HttpClientTls, AnUntrustedCertificateIsAConnectionError) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("http_tls_{}", ::getpid());
  std::filesystem::create_directories(folder);
  std::string key = (folder / "key.pem").string();
  std::string certificate = (folder / "certificate.pem").string();
  // Needs the openssl command on the path. The certificate names the address it is served from, so
  // what fails is the trust in a self-signed certificate and not a mismatched host.
  std::string command = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout {} -out {} >/dev/null 2>&1",
      key, certificate);
  ASSERT_EQ(std::system(command.c_str()), 0);

  httplib::SSLServer server(certificate.c_str(), key.c_str());
  ASSERT_TRUE(server.is_valid());
  server.Get(
      "/", [](const httplib::Request&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
  // Declared outside the block so that it outlives the client and the server, which are gone
  // before the files are removed.
  HttpResponse response;
  {
    LoopbackServer loopback(server);
    HttpClient client;
    response = Fetch(client, HttpRequest::Get(fmt::format("https://127.0.0.1:{}/", loopback.Port())));
  }
  std::filesystem::remove_all(folder);
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_THAT(response.error, HasSubstr("certificate"));
  EXPECT_EQ(response.body, "");
}

}  // namespace
}  // namespace engine
