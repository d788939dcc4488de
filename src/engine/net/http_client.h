#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace engine {

class HttpWorker;

using HttpCallback = std::function<void(HttpResponse)>;

// HTTP and HTTPS requests that run on a background thread, so the main thread never waits for the network.
// Every call belongs to one thread, the main one: a finished request's callback runs there inside Poll, which the
// frame loop calls once a frame, and never inside the Send that started it.
class HttpClient {
 public:
  HttpClient();
  // Drops the requests still in flight without calling them back.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Throws std::invalid_argument for a request that cannot be sent: no URL, a negative time-out, a header with a
  // line break, form fields on a GET.
  HttpRequestId Send(HttpRequest request, HttpCallback onDone);
  // The request's callback will not run. False when it has already run or been cancelled.
  bool Cancel(HttpRequestId id);
  // Runs the callbacks of the requests finished since the last call, in the order they finished. A callback that
  // throws is logged and the others still run; requests sent from a callback are answered in a later Poll.
  void Poll();
  // Requests sent whose callbacks have neither run nor been cancelled.
  std::size_t PendingCount() const { return pending_.size(); }
  // Blocks until every pending request has its answer ready for the next Poll, or the limit has passed: a
  // program on a virtual clock lets the network keep up with it. False when the limit passed first.
  bool WaitForAnswers(std::chrono::milliseconds limit);

 private:
  struct Pending {
    HttpCallback onDone;
    std::string url;
  };

  std::unordered_map<HttpRequestId, Pending> pending_;
  HttpRequestId lastId_ = 0;
  std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
