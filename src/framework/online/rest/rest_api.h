#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"
#include "engine/core/task.h"
#include "engine/core/value.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"
#include "framework/foundation/platform/serialize_helper.h"
#include "framework/online/rest/request_value.h"
#include "framework/online/rest/web_form.h"
#include "framework/online/rest/web_request_builder.h"

namespace orvix {

// A request that got no successful answer; `result` tells an unreachable server from a refusal.
class RestError : public std::runtime_error {
 public:
  RestError(const std::string& message, engine::HttpResult result) : std::runtime_error(message), result(result) {}
  engine::HttpResult result;
};

// The one HTTP client of the game's own servers: GET with query pairs and form POST, awaited without holding up
// a frame. Every request that gets no successful answer (refused, timed out, an error status, a body that could
// not be taken) fails its task with RestError "HTTP ERROR <error> <url>", the URL as the caller gave it.
// Callers catch it, log it and go on. Certificates are always checked by the engine's HTTP client.
class RestAPI {
 public:
  // Seconds a request may take, read when it is sent; 0, the start value, means no limit. Negative counts as 0.
  static int TimeOut();
  static void SetTimeOut(int seconds);

  static engine::Task<std::string> GET(std::string requestUrl, RequestPairs queries);
  template <typename T>
  static engine::Task<T> GET(std::string requestUrl, RequestPairs queries);
  // Posts to the URL followed by "?"; the fields travel only in the body.
  static engine::Task<std::string> POST(std::string requestUrl, WebForm form);
  template <typename T>
  static engine::Task<T> POST(std::string requestUrl, WebForm form);
  template <typename T>
  static engine::Task<T> POST(std::string requestUrl, RequestPairs data);

  // Compact JSON of a value of a registered or built-in field type; empty when it cannot be written.
  template <typename T>
  static std::string Serialize(const T& t);
  // Text that is not JSON throws engine::JsonError. Members T lacks are ignored, and a value of the wrong shape
  // ends the mapping without failing: the result holds what was mapped before it.
  template <typename T>
  static T Deserialize(std::string_view json);

  static void LogRequest(std::string_view method, std::string_view uri);
  static void LogResponse(std::string_view method, std::string_view uri, std::string_view response);
  // From the last "/" on; the whole text when it has none.
  static std::string ShortifyURI(std::string_view uri);

 private:
  static engine::Task<std::string> Send(std::string method, engine::HttpRequest request, std::string requestUrl);
};

template <typename T>
engine::Task<T> RestAPI::GET(std::string requestUrl, RequestPairs queries) {
  std::string body = co_await GET(std::move(requestUrl), std::move(queries));
  co_return Deserialize<T>(body);
}

template <typename T>
engine::Task<T> RestAPI::POST(std::string requestUrl, WebForm form) {
  std::string body = co_await POST(std::move(requestUrl), std::move(form));
  co_return Deserialize<T>(body);
}

template <typename T>
engine::Task<T> RestAPI::POST(std::string requestUrl, RequestPairs data) {
  return POST<T>(std::move(requestUrl), WebRequestBuilder::BuilForm(data));
}

template <typename T>
std::string RestAPI::Serialize(const T& t) {
  try {
    return SerializeHelper::Serialize(t);
  } catch (const std::exception&) {
    return {};
  }
}

template <typename T>
T RestAPI::Deserialize(std::string_view json) {
  return SerializeHelper::Deserialize<T>(json);
}

}  // namespace orvix
