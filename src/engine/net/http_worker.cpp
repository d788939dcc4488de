#include "engine/net/http_worker.h"

#include <stdexcept>

namespace engine {
namespace {

// Waiting is cut short by every hand-over, so this only bounds how long a lost wake-up could stall.
constexpr int kMaxWaitMilliseconds = 1000;

void InitialiseCurlOnce() {
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) throw std::runtime_error("curl could not be initialised");
}

}  // namespace

HttpWorker::HttpWorker() {
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
  if (multi_ == nullptr) throw std::runtime_error("curl could not make a multi handle");
  thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  curl_multi_wakeup(multi_);
  thread_.join();
  for (auto& [id, transfer] : running_) curl_multi_remove_handle(multi_, transfer->Handle());
  running_.clear();
  curl_multi_cleanup(multi_);
}

void HttpWorker::Add(HttpRequestId id, std::unique_ptr<CurlTransfer> transfer) {
  {
    std::lock_guard lock(mutex_);
    added_.emplace_back(id, std::move(transfer));
  }
  curl_multi_wakeup(multi_);
}

void HttpWorker::Cancel(HttpRequestId id) {
  {
    std::lock_guard lock(mutex_);
    cancelled_.push_back(id);
  }
  curl_multi_wakeup(multi_);
}

std::vector<FinishedHttpRequest> HttpWorker::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

std::size_t HttpWorker::FinishedCount() {
  std::lock_guard lock(mutex_);
  return finished_.size();
}

void HttpWorker::Run() {
  for (;;) {
    TakeCommands();
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    CollectFinished();
    curl_multi_poll(multi_, nullptr, 0, kMaxWaitMilliseconds, nullptr);
  }
}

void HttpWorker::TakeCommands() {
  std::vector<std::pair<HttpRequestId, std::unique_ptr<CurlTransfer>>> added;
  std::vector<HttpRequestId> cancelled;
  {
    std::lock_guard lock(mutex_);
    added.swap(added_);
    cancelled.swap(cancelled_);
  }
  for (auto& [id, transfer] : added) {
    curl_multi_add_handle(multi_, transfer->Handle());
    ids_[transfer->Handle()] = id;
    running_[id] = std::move(transfer);
  }
  for (HttpRequestId id : cancelled) {
    auto found = running_.find(id);
    if (found == running_.end()) continue;
    curl_multi_remove_handle(multi_, found->second->Handle());
    ids_.erase(found->second->Handle());
    running_.erase(found);
  }
}

void HttpWorker::CollectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    CURLcode code = message->data.result;
    HttpRequestId id = ids_.at(easy);
    auto found = running_.find(id);
    HttpResponse response = found->second->Finish(code);
    curl_multi_remove_handle(multi_, easy);
    ids_.erase(easy);
    running_.erase(found);
    std::lock_guard lock(mutex_);
    finished_.push_back({id, std::move(response)});
  }
}

}  // namespace engine
