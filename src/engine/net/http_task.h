#pragma once

#include "engine/core/task.h"
#include "engine/net/http_client.h"

namespace engine {

// A request as a task that finishes on the main thread when the client's Poll delivers the answer.
inline Task<HttpResponse> SendAsync(HttpClient& client, HttpRequest request) {
  TaskSource<HttpResponse> source;
  client.Send(std::move(request), [source](HttpResponse response) mutable { source.SetResult(std::move(response)); });
  return source.GetTask();
}

}  // namespace engine
