/*
 * Runs the start-up check, hands out the sign-in token and makes short links over the server
 * connection. The work is done by free coroutines that take the Shared state by value as a
 * shared_ptr, so a check or request under way can outlive the kit. A check pings, then reads the
 * player again if the ping succeeded, then delivers the launch link. Server errors are logged
 * where play can go on, and otherwise turned into the error types thrown to the caller.
 */
#include "services/backend/http/http_backend_kit.h"

#include "engine/core/log.h"
#include "services/backend/answer_later.h"

namespace services::http {

// Owned jointly by the kit and its running coroutines; kit is a plain pointer that the destructor
// clears, so it must be tested after each co_await before use.
struct HttpBackendKit::Shared {
  std::shared_ptr<ServerConnection> connection;
  std::shared_ptr<HttpAccountBackend> accounts;
  std::optional<std::string> launchLink;
  // The kit while it lives: a check still under way when it goes delivers nothing.
  HttpBackendKit* kit = nullptr;
};

namespace {

using Shared = HttpBackendKit::Shared;

// The long link behind one of the server's short links; any other link as it is.
engine::Task<std::string> Resolved(std::shared_ptr<Shared> shared, std::string link) {
  std::optional<std::string> path = ShortLinkPath(shared->connection->BaseUrl(), link);
  if (!path) co_return link;
  try {
    if (std::optional<std::string> target = co_await shared->connection->RedirectOf(*path)) co_return *target;
    engine::LogWarning("The server knows no short link {}", *path);
  } catch (const ServerError& error) {
    // An outage must not lose the link: the short form is delivered instead.
    engine::LogWarning("Could not resolve the short link {}: {}", *path, error.what());
  }
  co_return link;
}

engine::Task<> DeliverLaunchLink(std::shared_ptr<Shared> shared) {
  if (!shared->launchLink) co_return;
  // The exchange empties launchLink before the first wait, so a second check, even one that
  // overlaps this one, finds nothing and the link is raised at most once.
  std::string link = co_await Resolved(shared, *std::exchange(shared->launchLink, std::nullopt));
  if (shared->kit) shared->kit->LinkReceived().Raise(link);
}

// A failed refresh is only logged, so it does not fail the device check that awaits it.
engine::Task<> RefreshQuietly(std::shared_ptr<Shared> shared) {
  try {
    co_await shared->accounts->RefreshUser();
  } catch (const AuthError& error) {
    engine::LogWarning("Could not read the signed-in player again: {}", error.what());
  }
}

engine::Task<DependencyStatus> Check(std::shared_ptr<Shared> shared) {
  bool reached = true;
  try {
    co_await shared->connection->Send(engine::HttpMethod::Get, "/ping");
  } catch (const ServerError& error) {
    // Leaving here skips DeliverLaunchLink, so the link is still held for the next check.
    if (!shared->accounts->CurrentUser()) throw BackendUnreachable(error.what());
    engine::LogWarning("Playing on from the kept sign-in: {}", error.what());
    reached = false;
  }
  if (reached) co_await RefreshQuietly(shared);
  co_await DeliverLaunchLink(shared);
  co_return DependencyStatus::Available;
}

engine::Task<ShortLink> Shorten(std::shared_ptr<Shared> shared, ShortLinkRequest request) {
  engine::Value body = engine::Value::MakeObject();
  body["link"] = request.link;
  body["uriPrefix"] = request.uriPrefix;
  body["androidPackageName"] = request.androidPackageName;
  body["iosBundleId"] = request.iosBundleId;
  body["unguessablePath"] = request.unguessablePath;
  engine::Value reply;
  try {
    reply = co_await shared->connection->Send(engine::HttpMethod::Post, "/links", std::move(body));
  } catch (const ServerError& error) {
    throw std::runtime_error(std::string("no short link: ") + error.what());
  }
  // A reply without a string url counts as a failure, so a ShortLink always carries what the
  // server sent.
  const engine::Value* url = reply.Find("url");
  if (!url || !url->IsString()) throw std::runtime_error("the server's short link has no address");
  co_return ShortLink{url->AsString()};
}

}  // namespace

HttpBackendKit::HttpBackendKit(std::shared_ptr<ServerConnection> connection,
                               std::shared_ptr<HttpAccountBackend> accounts, std::optional<std::string> launchLink)
    : shared_(
          std::make_shared<Shared>(Shared{std::move(connection), std::move(accounts), std::move(launchLink), this})) {}

HttpBackendKit::~HttpBackendKit() { shared_->kit = nullptr; }

engine::Task<DependencyStatus> HttpBackendKit::CheckAndFixDependencies() { return Check(shared_); }

// The token is copied at the time of the call, and the flag to force a refresh is ignored. An
// empty token means nobody is signed in and is reported as an AuthError.
engine::Task<std::string> HttpBackendKit::GetIdToken(bool) {
  std::string token = shared_->connection->Token();
  return AnswerLater<std::string>([token] {
    if (token.empty()) throw AuthError(static_cast<int>(AuthErrorCode::NotSignedIn), "nobody is signed in");
    return token;
  });
}

engine::Task<ShortLink> HttpBackendKit::CreateShortLink(ShortLinkRequest request) {
  return Shorten(shared_, std::move(request));
}

std::optional<std::string> ShortLinkPath(const std::string& baseUrl, const std::string& link) {
  std::string prefix = baseUrl + "/l/";
  if (!link.starts_with(prefix)) return std::nullopt;
  std::string code = link.substr(prefix.size());
  if (code.empty() || code.find_first_of("/?#") != std::string::npos) return std::nullopt;
  return "/l/" + code;
}

}  // namespace services::http
