#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Ids start at 1 and are never reused by one client.
using HttpRequestId = std::uint64_t;

enum class HttpMethod { Get, Post, Put, Patch, Delete };

// Name and value pairs that keep the order they were added in.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  static constexpr std::size_t kDefaultMaxBodyBytes = 64 * 1024 * 1024;

  static HttpRequest Get(std::string url, HttpFields query = {});
  static HttpRequest Post(std::string url, HttpFields form);
  // A request whose body is `body` as it stands, of the given content type (JSON by default).
  static HttpRequest WithBody(HttpMethod method, std::string url, std::string body,
                              std::string contentType = "application/json");

  HttpMethod method = HttpMethod::Get;
  std::string url;
  // Appended to the URL percent-escaped, after "?" (or "&" when the URL already has a query).
  HttpFields query;
  // The body of a POST: UTF-8, application/x-www-form-urlencoded, fields in this order.
  HttpFields form;
  // A body sent as it stands instead of the form, when its content type is set (any method but GET).
  std::string body;
  std::string contentType;
  // When off, a redirect is the answer: its status, and its target in the response's `location`.
  bool followRedirects = true;
  // Extra header lines, sent as "name: value".
  HttpFields headers;
  // For the whole request, connection included; 0 means none.
  int timeoutSeconds = 0;
  // A longer response body ends the request as a data-processing error.
  std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

}  // namespace engine
