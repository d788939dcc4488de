#pragma once

#include <cstdint>
#include <string>

namespace services {

// One remote configuration value as the service holds it, text, read in the type the caller asks for.
// A text that does not read as that type throws std::invalid_argument.
class RemoteConfigValue {
 public:
  explicit RemoteConfigValue(std::string text) : text_(std::move(text)) {}

  std::int64_t AsLong() const;
  double AsDouble() const;
  const std::string& AsString() const { return text_; }
  // "true", "1", "yes", "on" and their opposites, in any case; an empty text is false.
  bool AsBool() const;

 private:
  std::string text_;
};

}  // namespace services
