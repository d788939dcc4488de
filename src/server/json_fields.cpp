/*
 * Reads single members out of a request's JSON body and turns a bad one into a RequestError that
 * names it. The public readers all go through Member, which treats an absent member and an
 * explicit null alike, and check the type before taking the value. RequiredObject and
 * RequiredArray return references into the body, so the body must outlive them; the others return
 * copies.
 */
#include "server/json_fields.h"

#include <fmt/format.h>

#include "server/server_context.h"

namespace server {
namespace {

// Never returns, which lets the callers dereference a value straight after checking it.
[[noreturn]] void Invalid(const char* name, const char* what) {
  throw RequestError(400, error_code::kInvalidArgument, fmt::format("\"{}\" {}", name, what));
}

// On a body that is not an object, find gives end(), so every member counts as missing.
const nlohmann::ordered_json* Member(const nlohmann::ordered_json& body, const char* name) {
  auto found = body.find(name);
  return found == body.end() || found->is_null() ? nullptr : &*found;
}

std::string Text(const nlohmann::ordered_json& value, const char* name, std::size_t maxLength) {
  if (!value.is_string()) Invalid(name, "must be a text");
  const std::string& text = value.get_ref<const std::string&>();
  // The limit is in bytes of UTF-8, not characters: "é" counts as two.
  if (text.size() > maxLength) Invalid(name, "is too long");
  return text;
}

}  // namespace

std::string RequiredText(const nlohmann::ordered_json& body, const char* name, std::size_t maxLength) {
  const nlohmann::ordered_json* value = Member(body, name);
  if (!value) Invalid(name, "is missing");
  return Text(*value, name, maxLength);
}

std::string OptionalText(const nlohmann::ordered_json& body, const char* name, std::size_t maxLength) {
  const nlohmann::ordered_json* value = Member(body, name);
  return value ? Text(*value, name, maxLength) : std::string();
}

std::int64_t RequiredInteger(const nlohmann::ordered_json& body, const char* name, std::int64_t min, std::int64_t max) {
  const nlohmann::ordered_json* value = Member(body, name);
  if (!value) Invalid(name, "is missing");
  // Goes by the JSON type, not the value: 3.0 is a floating-point number and is refused.
  if (!value->is_number_integer()) Invalid(name, "must be a whole number");
  // A number above the signed maximum would wrap in the conversion below: 18446744073709551615
  // would turn into -1 and could pass a range that admits -1. It is therefore compared as unsigned
  // first.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
    Invalid(name, "is out of range");
  }
  std::int64_t number = value->get<std::int64_t>();
  if (number < min || number > max) Invalid(name, "is out of range");
  return number;
}

const nlohmann::ordered_json& RequiredObject(const nlohmann::ordered_json& body, const char* name) {
  const nlohmann::ordered_json* value = Member(body, name);
  // A missing member gets the same message as one of the wrong type.
  if (!value || !value->is_object()) Invalid(name, "must be an object");
  return *value;
}

const nlohmann::ordered_json& RequiredArray(const nlohmann::ordered_json& body, const char* name) {
  const nlohmann::ordered_json* value = Member(body, name);
  if (!value || !value->is_array()) Invalid(name, "must be an array");
  return *value;
}

bool OptionalBool(const nlohmann::ordered_json& body, const char* name) {
  const nlohmann::ordered_json* value = Member(body, name);
  if (!value) return false;
  if (!value->is_boolean()) Invalid(name, "must be true or false");
  return value->get<bool>();
}

}  // namespace server
