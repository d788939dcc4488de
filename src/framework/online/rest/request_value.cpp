/*
 * Renders a request value as text in two forms, plain for query strings and logs, and JSON, each
 * by visiting the same variant. Arrays recurse through ItemsJson, which calls Json on its items,
 * so nested arrays work and an array looks the same in both forms.
 */
#include "framework/online/rest/request_value.h"

#include <charconv>
#include <cmath>

#include "framework/online/rest/json_text.h"

namespace orvix {
namespace {

template <typename Number>
std::string NumberText(Number value) {
  // A 64-bit integer needs at most 20 characters and a double in its shortest form 24, so 32 hold
  // either and the error code is not looked at.
  char buffer[32];
  char* end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
  return std::string(buffer, end);
}

std::string ItemsJson(const RequestValue::Items& items) {
  std::string out = "[";
  for (const RequestValue& item : items) {
    // Only the bracket is there before the first item, so a size over 1 means a comma is due.
    if (out.size() > 1) out.push_back(',');
    out += item.Json();
  }
  out.push_back(']');
  return out;
}

template <typename Float>
std::string FloatJson(Float value) {
  // JSON has no literal for infinity or NaN; the plain form writes them as "inf" and "nan".
  return std::isfinite(value) ? NumberText(value) : "null";
}

}  // namespace

std::string RequestValue::Text() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t value) const { return NumberText(value); }
    std::string operator()(std::uint64_t value) const { return NumberText(value); }
    std::string operator()(float value) const { return NumberText(value); }
    std::string operator()(double value) const { return NumberText(value); }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const Enumerator& value) const { return value.name; }
    // Items inside an array follow the JSON rules, so a lone true reads "True" but in an array
    // "true".
    std::string operator()(const Items& items) const { return ItemsJson(items); }
  };
  return std::visit(Visitor{}, data_);
}

std::string RequestValue::Json() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return QuoteJson(text); }
    std::string operator()(std::int64_t value) const { return NumberText(value); }
    std::string operator()(std::uint64_t value) const { return NumberText(value); }
    std::string operator()(float value) const { return FloatJson(value); }
    std::string operator()(double value) const { return FloatJson(value); }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(const Enumerator& value) const { return QuoteJson(value.name); }
    std::string operator()(const Items& items) const { return ItemsJson(items); }
  };
  return std::visit(Visitor{}, data_);
}

}  // namespace orvix
