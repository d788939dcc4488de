#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/task.h"
#include "engine/core/value.h"
#include "engine/net/http_request.h"

namespace services::http {

// A request the game server refused, or one that never reached it (`code` is then kUnreachable). `code` is the
// server's error code (the account codes of AuthErrorCode, 40 for "not found").
class ServerError : public std::runtime_error {
 public:
  static constexpr int kUnreachable = 30;
  static constexpr int kNotFound = 40;
  static constexpr int kInternal = 31;

  ServerError(int code, int status, const std::string& message)
      : std::runtime_error(message), code(code), status(status) {}

  // No answer at all, or the server failing on its side: worth sending again later.
  bool Retryable() const { return code == kUnreachable || status >= 500; }

  int code;
  int status;
};

// The game's side of the wire to the game server: JSON requests to its address, signed with the player's token
// when there is one. Answers come in a later frame on the main thread (the engine's HTTP client delivers them in
// its poll). Neither the token nor a body is ever logged.
class ServerConnection {
 public:
  static constexpr int kTimeoutSeconds = 10;

  explicit ServerConnection(std::string baseUrl);

  const std::string& BaseUrl() const { return baseUrl_; }
  std::string Url(const std::string& path) const { return baseUrl_ + path; }
  const std::string& Token() const { return token_; }
  void SetToken(std::string token) { token_ = std::move(token); }

  // The reply's JSON (an empty object for an empty body); fails with ServerError.
  engine::Task<engine::Value> Send(engine::HttpMethod method, std::string path,
                                   std::optional<engine::Value> body = std::nullopt);
  // The target of a redirect the server answers `path` with, or none.
  engine::Task<std::optional<std::string>> RedirectOf(std::string path);

 private:
  std::string baseUrl_;
  std::string token_;
};

// The path of a document or collection with each part percent-escaped, so that no part can climb out of its place.
std::string EscapedPath(const std::string& path);

}  // namespace services::http
