#pragma once

#include <string>
#include <utility>

#include "engine/net/http_request.h"

namespace orvix {

// The body of a form POST: text fields in the order they were added, sent URL-encoded as UTF-8.
class WebForm {
 public:
  WebForm() = default;
  explicit WebForm(engine::HttpFields fields) : fields_(std::move(fields)) {}

  void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
  const engine::HttpFields& Fields() const { return fields_; }
  bool Empty() const { return fields_.empty(); }

  bool operator==(const WebForm&) const = default;

 private:
  engine::HttpFields fields_;
};

}  // namespace orvix
