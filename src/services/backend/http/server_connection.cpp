/*
 * Turns calls to the game server into HTTP requests and their outcomes into JSON values or
 * ServerErrors. Send builds a request, adds the token, waits for the HTTP client and then sorts
 * the response: no connection, a refusal, another failure, or a body to parse. RedirectOf shares
 * the request building but reads only the redirect target. Paths are appended to the base address
 * as given, so EscapedPath has to be applied before a path is handed over.
 */
#include "services/backend/http/server_connection.h"

#include "engine/net/http_client.h"
#include "engine/net/http_task.h"
#include "engine/net/url_encoding.h"
#include "engine/runtime/services.h"

namespace services::http {
namespace {

// The server's own words for a refusal, or the status when it gave none.
ServerError Refusal(const engine::HttpResponse& response) {
  // The status picks a first code; a body such as {"error": {"code": 12, "message": "no"}} then
  // overrides code and text separately, so either may be absent.
  int code = response.status == 404 ? ServerError::kNotFound : ServerError::kInternal;
  std::string message = "the server refused the request (" + std::to_string(response.status) + ")";
  try {
    engine::Value body = engine::ParseJson(response.body);
    if (const engine::Value* error = body.Find("error")) {
      if (const engine::Value* number = error->Find("code"); number && number->IsInt()) {
        code = static_cast<int>(number->AsInt());
      }
      if (const engine::Value* text = error->Find("message"); text && text->IsString()) message = text->AsString();
    }
  } catch (const std::exception&) {
    // Not the server's JSON (a proxy's page, say): the status alone speaks.
  }
  return ServerError(code, response.status, message);
}

engine::HttpRequest MakeRequest(engine::HttpMethod method, std::string url, const std::optional<engine::Value>& body) {
  engine::HttpRequest request;
  if (method == engine::HttpMethod::Get) {
    request = engine::HttpRequest::Get(std::move(url));
  } else {
    // A GET drops any body, while the other methods send "{}" when they have none, so those
    // requests carry valid JSON.
    request = engine::HttpRequest::WithBody(method, std::move(url), body ? engine::ToJson(*body) : "{}");
  }
  request.timeoutSeconds = ServerConnection::kTimeoutSeconds;
  return request;
}

}  // namespace

// Strips all trailing slashes, so that Url can append a path starting with '/' without doubling
// it.
ServerConnection::ServerConnection(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
  while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

engine::Task<engine::Value> ServerConnection::Send(engine::HttpMethod method, std::string path,
                                                   std::optional<engine::Value> body) {
  engine::HttpRequest request = MakeRequest(method, Url(path), body);
  // The token is copied in before the wait, so a SetToken during it affects only later requests.
  if (!token_.empty()) request.headers.emplace_back("Authorization", "Bearer " + token_);
  engine::HttpResponse response = co_await engine::SendAsync(engine::Http(), std::move(request));
  if (response.result == engine::HttpResult::ConnectionError) {
    throw ServerError(ServerError::kUnreachable, 0, "the game server cannot be reached: " + response.error);
  }
  if (response.result == engine::HttpResult::ProtocolError) throw Refusal(response);
  if (!response.Succeeded()) throw ServerError(ServerError::kInternal, response.status, response.error);
  // An empty reply is a success, and has to be caught here because it is not JSON to parse.
  if (response.body.empty()) co_return engine::Value::MakeObject();
  try {
    co_return engine::ParseJson(response.body);
  } catch (const std::exception& error) {
    // A garbled reply with status 200 gets kInternal and keeps its status, so Retryable is false
    // for it.
    throw ServerError(ServerError::kInternal, response.status, std::string("unreadable reply: ") + error.what());
  }
}

engine::Task<std::optional<std::string>> ServerConnection::RedirectOf(std::string path) {
  engine::HttpRequest request = MakeRequest(engine::HttpMethod::Get, Url(path), std::nullopt);
  // Followed redirects would hide the location this method is after.
  request.followRedirects = false;
  engine::HttpResponse response = co_await engine::SendAsync(engine::Http(), std::move(request));
  if (response.result == engine::HttpResult::ConnectionError) {
    throw ServerError(ServerError::kUnreachable, 0, "the game server cannot be reached: " + response.error);
  }
  // Any other answer, a 404 included, gives none and does not throw.
  if (response.status >= 300 && response.status < 400 && !response.location.empty()) co_return response.location;
  co_return std::nullopt;
}

// Splits at each '/' and escapes the parts alone, so the separators survive: "a/b c" becomes
// "a/b%20c".
std::string EscapedPath(const std::string& path) {
  std::string escaped;
  std::size_t start = 0;
  // The bound is inclusive so that a trailing slash yields a last empty part: "a/" has size 2, and
  // the round at start 2 adds the slash back.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    // Testing start as well keeps a leading slash, when nothing has been written yet in the second
    // round.
    if (!escaped.empty() || start > 0) escaped += '/';
    escaped += engine::PercentEncode(std::string_view(path).substr(start, end - start));
    start = end + 1;
  }
  return escaped;
}

}  // namespace services::http
