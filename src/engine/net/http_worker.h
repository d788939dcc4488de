#pragma once

// Internal to the net module: only its own sources include this header.

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/curl_transfer.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace engine {

struct FinishedHttpRequest {
  HttpRequestId id;
  HttpResponse response;
};

// The thread that drives every transfer through one curl multi handle. The main thread hands transfers and
// cancellations over and collects finished responses; curl itself is touched only here.
class HttpWorker {
 public:
  HttpWorker();
  // Stops the thread and drops every transfer still running.
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Add(HttpRequestId id, std::unique_ptr<CurlTransfer> transfer);
  void Cancel(HttpRequestId id);
  // Responses finished since the last call, in the order they finished.
  std::vector<FinishedHttpRequest> TakeFinished();
  // How many responses are waiting to be taken.
  std::size_t FinishedCount();

 private:
  void Run();
  void TakeCommands();
  void CollectFinished();

  CURLM* multi_;
  std::mutex mutex_;
  std::vector<std::pair<HttpRequestId, std::unique_ptr<CurlTransfer>>> added_;
  std::vector<HttpRequestId> cancelled_;
  std::vector<FinishedHttpRequest> finished_;
  bool stopping_ = false;
  // Only the worker thread reaches these.
  std::unordered_map<HttpRequestId, std::unique_ptr<CurlTransfer>> running_;
  std::unordered_map<CURL*, HttpRequestId> ids_;
  std::thread thread_;
};

}  // namespace engine
