#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/task.h"
#include "engine/net/http_response.h"

namespace orvix {

// Lets a coroutine wait for one engine web request. The engine's request task already resumes its waiters on the
// main thread when the answer arrives, so this only gives that task the face the callers expect: a task
// coroutine awaits it directly, a routine polls it once a frame. The result is the response itself.
class WebRequestAwaiter {
 public:
  explicit WebRequestAwaiter(engine::Task<engine::HttpResponse> operation) : operation_(std::move(operation)) {}

  bool IsCompleted() const { return operation_.IsDone(); }
  // Resumes the continuation on the main thread once the request is done.
  void OnCompleted(std::coroutine_handle<> continuation) { operation_.operator co_await().await_suspend(continuation); }
  // Only for a completed request.
  engine::HttpResponse GetResult() const { return operation_.GetResult(); }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> continuation) { OnCompleted(continuation); }
  engine::HttpResponse await_resume() const { return GetResult(); }
  // What a routine polls.
  bool IsDone() const { return IsCompleted(); }

 private:
  engine::Task<engine::HttpResponse> operation_;
};

struct WebRequestExtension {
  // For a request that has just been sent, e.g. engine::SendAsync(engine::Http(), request).
  static WebRequestAwaiter GetAwaiter(engine::Task<engine::HttpResponse> operation) {
    return WebRequestAwaiter(std::move(operation));
  }
};

}  // namespace orvix
