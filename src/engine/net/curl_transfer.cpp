#include "engine/net/curl_transfer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/net/url_encoding.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 8;

HttpResponse Failure(HttpResult result, int status, std::string error) {
  HttpResponse response;
  response.result = result;
  response.status = status;
  response.error = std::move(error);
  return response;
}

// The verb of a request sent with a body like a POST's; none for a POST itself.
const char* VerbOf(HttpMethod method) {
  switch (method) {
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Patch: return "PATCH";
    case HttpMethod::Delete: return "DELETE";
    default: return nullptr;
  }
}

}  // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request) : easy_(curl_easy_init()), maxBodyBytes_(request.maxBodyBytes) {
  if (!easy_) throw std::runtime_error("curl could not make a transfer");
  std::string url = AppendQuery(request.url, request.query);
  Set(CURLOPT_URL, url.c_str());
  Set(CURLOPT_ERRORBUFFER, error_);
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // Certificates are always checked against the system's trusted roots, with the host name.
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  Set(CURLOPT_ACCEPT_ENCODING, "");
  Set(CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
  Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::ReceiveBody);
  Set(CURLOPT_WRITEDATA, static_cast<void*>(this));

  for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
  if (request.method != HttpMethod::Get) {
    // Without this, curl holds back a longer body waiting for a "100 Continue" that many servers never send.
    AddHeader("Expect:");
    bool raw = !request.contentType.empty();
    if (raw) AddHeader("Content-Type: " + request.contentType);
    std::string body = raw ? request.body : EncodeFields(request.form);
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    if (const char* verb = VerbOf(request.method)) Set(CURLOPT_CUSTOMREQUEST, verb);
  }
  if (headers_) Set(CURLOPT_HTTPHEADER, headers_.get());
}

template <typename Value>
void CurlTransfer::Set(CURLoption option, Value value) {
  CURLcode code = curl_easy_setopt(easy_.get(), option, value);
  if (code != CURLE_OK) {
    throw std::runtime_error(fmt::format("curl refused a request setting: {}", curl_easy_strerror(code)));
  }
}

void CurlTransfer::AddHeader(const std::string& line) {
  curl_slist* extended = curl_slist_append(headers_.get(), line.c_str());
  if (extended == nullptr) throw std::runtime_error("curl could not take a header");
  // A list that has a head grows in place; only the first line makes the head.
  if (!headers_) headers_.reset(extended);
}

std::size_t CurlTransfer::ReceiveBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  std::size_t bytes = size * count;
  if (transfer->body_.size() + bytes > transfer->maxBodyBytes_) {
    transfer->bodyTooLong_ = true;
    return CURL_WRITEFUNC_ERROR;
  }
  transfer->body_.append(data, bytes);
  return bytes;
}

HttpResponse CurlTransfer::Finish(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  int statusCode = static_cast<int>(status);
  if (bodyTooLong_) {
    return Failure(HttpResult::DataProcessingError, statusCode,
                   fmt::format("response body is longer than {} bytes", maxBodyBytes_));
  }
  if (code == CURLE_BAD_CONTENT_ENCODING) {
    return Failure(HttpResult::DataProcessingError, statusCode, error_[0] ? error_ : curl_easy_strerror(code));
  }
  if (code != CURLE_OK) {
    return Failure(HttpResult::ConnectionError, statusCode, error_[0] ? error_ : curl_easy_strerror(code));
  }
  HttpResponse response;
  response.status = statusCode;
  response.body = std::move(body_);
  char* location = nullptr;
  if (curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
    response.location = location;
  }
  if (statusCode >= 400) {
    response.result = HttpResult::ProtocolError;
    response.error = fmt::format("HTTP status {}", statusCode);
  } else {
    response.result = HttpResult::Success;
  }
  return response;
}

}  // namespace engine
