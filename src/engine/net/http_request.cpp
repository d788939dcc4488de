#include "engine/net/http_request.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url, HttpFields query) {
  HttpRequest request;
  request.url = std::move(url);
  request.query = std::move(query);
  return request;
}

HttpRequest HttpRequest::Post(std::string url, HttpFields form) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.form = std::move(form);
  return request;
}

HttpRequest HttpRequest::WithBody(HttpMethod method, std::string url, std::string body, std::string contentType) {
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.body = std::move(body);
  request.contentType = std::move(contentType);
  return request;
}

}  // namespace engine
