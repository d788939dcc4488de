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

}  // namespace engine
