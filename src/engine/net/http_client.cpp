#include "engine/net/http_client.h"

#include <exception>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/curl_transfer.h"
#include "engine/net/http_worker.h"

namespace engine {
namespace {

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

void CheckRequest(const HttpRequest& request) {
  if (request.url.empty()) throw std::invalid_argument("an HTTP request needs a URL");
  if (request.timeoutSeconds < 0) throw std::invalid_argument("an HTTP time-out cannot be negative");
  if (request.method == HttpMethod::Get && (!request.form.empty() || !request.body.empty())) {
    throw std::invalid_argument("a GET request carries no form; use query fields");
  }
  if (HasLineBreak(request.contentType)) throw std::invalid_argument("an HTTP content type is malformed");
  for (const auto& [name, value] : request.headers) {
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
      throw std::invalid_argument("HTTP header \"" + name + "\" is malformed");
    }
  }
}

}  // namespace

HttpClient::HttpClient() : worker_(std::make_unique<HttpWorker>()) {}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::Send(HttpRequest request, HttpCallback onDone) {
  CheckRequest(request);
  auto transfer = std::make_unique<CurlTransfer>(request);
  HttpRequestId id = ++lastId_;
  pending_.emplace(id, Pending{std::move(onDone), std::move(request.url)});
  worker_->Add(id, std::move(transfer));
  return id;
}

bool HttpClient::Cancel(HttpRequestId id) {
  if (pending_.erase(id) == 0) return false;
  worker_->Cancel(id);
  return true;
}

bool HttpClient::WaitForAnswers(std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (worker_->FinishedCount() < pending_.size()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void HttpClient::Poll() {
  for (FinishedHttpRequest& finished : worker_->TakeFinished()) {
    // A request cancelled after it finished still comes back from the worker once.
    auto found = pending_.find(finished.id);
    if (found == pending_.end()) continue;
    Pending pending = std::move(found->second);
    pending_.erase(found);
    if (!pending.onDone) continue;
    try {
      pending.onDone(std::move(finished.response));
    } catch (const std::exception& error) {
      LogError("HTTP callback for {} failed: {}", pending.url, error.what());
    }
  }
}

}  // namespace engine
