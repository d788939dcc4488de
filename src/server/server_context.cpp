/*
 * Wraps every route handler in the server's lock and error replies, and offers the helpers that
 * read requests and write JSON. The five method functions differ only in the HTTP method; all pass
 * through Guard.
 */
#include "server/server_context.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace server {
namespace {

void ReplyError(httplib::Response& response, int status, int code, const std::string& message) {
  nlohmann::ordered_json body;
  body["error"] = {{"code", code}, {"message", message}};
  ReplyJson(response, body, status);
}

}  // namespace

// The options are kept by reference and must outlive the context; the database is opened from
// their data file.
ServerContext::ServerContext(const ServerOptions& options, httplib::Server& http)
    : options(options), db(options.dataFile), http_(http) {}

ServerContext::Handler ServerContext::Guard(Handler handler) {
  return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    // Held until the reply is written, error replies included. The mutex is not recursive, so a
    // handler must not call another guarded one.
    std::lock_guard hold(lock_);
    try {
      handler(request, response);
    } catch (const RequestError& error) {
      ReplyError(response, error.status, error.code, error.what());
    } catch (const std::exception& error) {
      std::cerr << fmt::format("tilebasket-server: {} {}: {}\n", request.method, request.path, error.what());
      ReplyError(response, 500, error_code::kInternal, "internal error");
    }
  };
}

void ServerContext::Get(const std::string& pattern, Handler handler) { http_.Get(pattern, Guard(std::move(handler))); }

void ServerContext::Post(const std::string& pattern, Handler handler) {
  http_.Post(pattern, Guard(std::move(handler)));
}

void ServerContext::Put(const std::string& pattern, Handler handler) { http_.Put(pattern, Guard(std::move(handler))); }

void ServerContext::Patch(const std::string& pattern, Handler handler) {
  http_.Patch(pattern, Guard(std::move(handler)));
}

void ServerContext::Delete(const std::string& pattern, Handler handler) {
  http_.Delete(pattern, Guard(std::move(handler)));
}

// Without a configured address the link uses the bound port, which is 0 until SetBoundPort is
// called, so links are to be built at request time.
std::string ServerContext::PublicUrl() const {
  std::string url =
      options.publicUrl.empty() ? fmt::format("http://{}:{}", options.host, boundPort_) : options.publicUrl;
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

nlohmann::ordered_json ParseJsonBody(const httplib::Request& request) {
  // With exceptions off, broken JSON gives a discarded value and so a 400 instead of a 500.
  nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    throw RequestError(400, error_code::kInvalidArgument, "the body is not a JSON object");
  }
  return body;
}

void ReplyJson(httplib::Response& response, const nlohmann::ordered_json& body, int status) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

std::string RequiredParam(const httplib::Request& request, const std::string& name) {
  // Only absence is refused; a field that is present but empty passes.
  if (!request.has_param(name.c_str())) {
    throw RequestError(400, error_code::kInvalidArgument, fmt::format("\"{}\" is missing", name));
  }
  return request.get_param_value(name.c_str());
}

}  // namespace server
