/*
 * Holds one request's fields as texts and converts each when it is read. FromQuery or FromForm
 * fills the map; the typed readers then look their field up and throw a 400 through Refuse when it
 * does not fit. A form takes a longer path: its data is decoded, deciphered and parsed as JSON
 * before any field exists. BoardIds passes each list item through BoardId by way of a temporary
 * BoardRequest, so single and listed ids obey one rule.
 */
#include "server/leaderboard/board_request.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/xxtea.h"
#include "server/server_context.h"

namespace server {
namespace {

constexpr std::size_t kMaxIdBytes = 128;
// Counts the list as sent, before repeated ids are dropped.
constexpr std::size_t kMaxBoards = 16;

[[noreturn]] void Refuse(const std::string& message) { throw RequestError(400, error_code::kInvalidArgument, message); }

// Any standard exception on the way becomes one and the same 400, so a malformed form is answered
// as the caller's error.
std::string Decipher(const std::string& data, const std::string& formKey) {
  try {
    engine::Bytes text = engine::XxteaDecrypt(engine::DecodeBase64(data), engine::BytesOf(formKey));
    return std::string(text.begin(), text.end());
  } catch (const std::exception&) {
    Refuse("the form cannot be deciphered");
  }
}

// Refuses control characters. The loop variable must be unsigned: as a signed char, UTF-8 bytes
// from 0x80 up would be negative and fail the first test. An empty text passes, so callers check
// for that themselves.
bool IsPlainText(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace

BoardRequest BoardRequest::FromQuery(const httplib::Request& request) {
  BoardRequest fields;
  // When a name is repeated in the query, emplace keeps the value met first.
  for (const auto& [name, value] : request.params) fields.fields_.emplace(name, value);
  return fields;
}

BoardRequest BoardRequest::FromForm(const httplib::Request& request, const std::string& formKey) {
  // A 503 rather than a 400, as the caller cannot mend a missing key.
  if (formKey.empty()) throw RequestError(503, error_code::kInternal, "the server has no form key");
  if (request.get_param_value("enc") != "1" || !request.has_param("data")) Refuse("the form is not enciphered");
  // With exceptions turned off, a parse failure comes back as a discarded value, tested on the
  // next line.
  nlohmann::json members = nlohmann::json::parse(Decipher(request.get_param_value("data"), formKey), nullptr, false);
  if (members.is_discarded() || !members.is_object()) Refuse("the form is not a JSON object");
  BoardRequest fields;
  for (const auto& [name, value] : members.items()) {
    // Numbers and booleans must arrive as texts too, "5" and not 5, so that a form and a query
    // fill the map alike.
    if (!value.is_string()) Refuse(fmt::format("\"{}\" is not a text", name));
    fields.fields_[name] = value.get<std::string>();
  }
  return fields;
}

// The reference points into fields_ and lives no longer than this object. A field that is present
// but empty passes.
const std::string& BoardRequest::Required(const std::string& name) const {
  auto found = fields_.find(name);
  if (found == fields_.end()) Refuse(fmt::format("\"{}\" is missing", name));
  return found->second;
}

std::string BoardRequest::OptionalText(const std::string& name, std::size_t maxBytes) const {
  auto found = fields_.find(name);
  if (found == fields_.end()) return {};
  if (found->second.size() > maxBytes) Refuse(fmt::format("\"{}\" is too long", name));
  return found->second;
}

std::string BoardRequest::Text(const std::string& name, std::size_t maxBytes) const {
  // Called just for its refusal of a missing field, which OptionalText would let through as empty.
  Required(name);
  return OptionalText(name, maxBytes);
}

std::string BoardRequest::BoardId(const std::string& name) const {
  std::string id = Text(name, kMaxIdBytes);
  std::size_t colon = id.find(':');
  // Needs text on both sides of the first colon: ":b", "a:" and "a" are refused, while "a:b:c"
  // passes.
  if (colon == 0 || colon == std::string::npos || colon + 1 == id.size() || !IsPlainText(id)) {
    Refuse(fmt::format("\"{}\" is not a board id", name));
  }
  return id;
}

std::vector<std::string> BoardRequest::BoardIds(const std::string& name) const {
  nlohmann::json list = nlohmann::json::parse(Required(name), nullptr, false);
  if (list.is_discarded() || !list.is_array() || list.empty() || list.size() > kMaxBoards) {
    Refuse(fmt::format("\"{}\" is not a list of boards", name));
  }
  BoardRequest one;
  std::vector<std::string> ids;
  for (const nlohmann::json& item : list) {
    if (!item.is_string()) Refuse(fmt::format("\"{}\" is not a list of boards", name));
    one.fields_["id"] = item.get<std::string>();
    std::string id = one.BoardId("id");
    // A repeated id is kept once, at its first place in the list.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
  }
  return ids;
}

std::string BoardRequest::UserId() const {
  std::string id = Text("userId", kMaxIdBytes);
  if (id.empty() || !IsPlainText(id)) Refuse("\"userId\" is not a user id");
  return id;
}

std::uint64_t BoardRequest::Unsigned(const std::string& name) const {
  const std::string& text = Required(name);
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars skips no spaces, takes no plus sign and reports overflow as an error. It stops
  // quietly at the first other character, so "12a" is caught by comparing end with the end of the
  // text.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    Refuse(fmt::format("\"{}\" is not a whole number", name));
  }
  return value;
}

int BoardRequest::Int(const std::string& name, int min, int max) const {
  const std::string& text = Required(name);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The range is tested along with the parse, so text that is no number and a number out of bounds
  // give the same message.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < min || value > max) {
    Refuse(fmt::format("\"{}\" must be a whole number from {} to {}", name, min, max));
  }
  return value;
}

bool BoardRequest::Flag(const std::string& name) const {
  const std::string& text = Required(name);
  if (text != "true" && text != "false") Refuse(fmt::format("\"{}\" must be true or false", name));
  return text == "true";
}

// The bounds are the lowest and highest BoardSpan values, so the cast always gives a named one;
// they must change together with the enum, as must those of Form.
BoardSpan BoardRequest::Span() const { return static_cast<BoardSpan>(Int("timeSpan", 1, 3)); }

BoardForm BoardRequest::Form() const { return static_cast<BoardForm>(Int("timeForm", 0, 1)); }

}  // namespace server
