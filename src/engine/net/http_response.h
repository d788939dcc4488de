#pragma once

#include <string>

namespace engine {

enum class HttpResult {
  Success,
  // No answer: refused, unreachable, timed out, TLS or certificate failure, malformed URL.
  ConnectionError,
  // The server answered with an error status (400 and above).
  ProtocolError,
  // An answer came but its body could not be taken: too long or wrongly encoded.
  DataProcessingError,
};

struct HttpResponse {
  bool Succeeded() const { return result == HttpResult::Success; }

  HttpResult result = HttpResult::ConnectionError;
  // 0 when no status line arrived.
  int status = 0;
  // Kept for success and protocol errors; empty otherwise.
  std::string body;
  // Empty on success.
  std::string error;
  // The target of a redirect that was not followed.
  std::string location;
};

}  // namespace engine
