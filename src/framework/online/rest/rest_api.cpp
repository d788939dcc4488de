/*
 * Sends GET and form POST requests through one shared coroutine, which logs, sets the time limit,
 * waits for the answer and returns its body or throws RestError. GET and POST only build the
 * request and pass the caller's URL along beside it, so errors and response logs show that URL
 * rather than the built one with its query.
 */
#include "framework/online/rest/rest_api.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/net/http_task.h"
#include "engine/runtime/services.h"
#include "framework/online/rest/rest_log.h"
#include "framework/online/rest/web_request_awaiter.h"

namespace orvix {
namespace {

int& ProcessTimeOut() {
  static engine::ProcessState<int> seconds;
  return seconds.Get();
}

}  // namespace

int RestAPI::TimeOut() { return ProcessTimeOut(); }

void RestAPI::SetTimeOut(int seconds) { ProcessTimeOut() = std::max(seconds, 0); }

engine::Task<std::string> RestAPI::GET(std::string requestUrl, RequestPairs queries) {
  engine::HttpRequest request = WebRequestBuilder::Get(requestUrl, queries);
  return Send("GET", std::move(request), std::move(requestUrl));
}

engine::Task<std::string> RestAPI::POST(std::string requestUrl, WebForm form) {
  // The empty pair list still leaves a "?" on the URL, since ParseQueries appends it before
  // looking at the pairs.
  engine::HttpRequest request = WebRequestBuilder::Post(requestUrl, form, {});
  return Send("POST", std::move(request), std::move(requestUrl));
}

// The parameters are taken by value so that they live in the coroutine's frame; the method and URL
// are still needed after the wait.
engine::Task<std::string> RestAPI::Send(std::string method, engine::HttpRequest request, std::string requestUrl) {
  // Has to come before the request is moved into SendAsync, because it reads the built URL.
  if (RestLogEnabled()) LogRequest(method, request.url);
  request.timeoutSeconds = TimeOut();
  engine::HttpResponse response =
      co_await WebRequestExtension::GetAwaiter(engine::SendAsync(engine::Http(), std::move(request)));
  if (!response.Succeeded()) throw RestError("HTTP ERROR " + response.error + " " + requestUrl, response.result);
  if (RestLogEnabled()) LogResponse(method, ShortifyURI(requestUrl), response.body);
  co_return std::move(response.body);
}

void RestAPI::LogRequest(std::string_view method, std::string_view uri) {
  engine::LogInfo("RestAPI-{}: {}", method, uri);
}

void RestAPI::LogResponse(std::string_view method, std::string_view uri, std::string_view response) {
  engine::LogInfo("RestAPI-{}-res: {}\n{}", method, uri, response);
}

std::string RestAPI::ShortifyURI(std::string_view uri) {
  // "host/v1/rank" gives "/rank", and "host/v1/" gives just "/".
  std::size_t slash = uri.rfind('/');
  return std::string(slash == std::string_view::npos ? uri : uri.substr(slash));
}

}  // namespace orvix
