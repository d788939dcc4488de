#pragma once

// Internal to the net module: only its own sources include this header.

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace engine {

// One request as a configured curl easy handle, and the body it collects. Made on the main thread, then driven
// only by the worker thread.
class CurlTransfer {
 public:
  // Throws std::runtime_error when curl refuses a setting.
  explicit CurlTransfer(const HttpRequest& request);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Handle() const { return easy_.get(); }

  // The response once curl reports the transfer done with `code`.
  HttpResponse Finish(CURLcode code);

 private:
  static std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* self);

  struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
  };
  struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  };

  template <typename Value>
  void Set(CURLoption option, Value value);
  void AddHeader(const std::string& line);

  std::unique_ptr<CURL, EasyDeleter> easy_;
  std::unique_ptr<curl_slist, ListDeleter> headers_;
  std::string body_;
  std::size_t maxBodyBytes_;
  bool bodyTooLong_ = false;
  char error_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
