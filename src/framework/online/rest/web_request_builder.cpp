/*
 * Turns name and value pairs into a query URL, a form or an enciphered form. The pairs are walked
 * two at a time, and forms and JSON members get their text from TrySerialize once missing values
 * are ruled out. The enciphered path runs ToJsonString, XXTEA and Base64 in turn, then uses
 * BuilForm again for its two fields. The key is process-wide state and must be set before
 * BuilFormWithEncrypt is called.
 */
#include "framework/online/rest/web_request_builder.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/xxtea.h"
#include "framework/online/rest/json_text.h"
#include "framework/online/rest/rest_log.h"

namespace orvix {
namespace {

bool StaysInQuery(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == ':';
}

std::string EscapeForQuery(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  // The bytes must be unsigned: a negative char would shift to a negative index into kDigits. The
  // UTF-8 byte 0xC3 splits into 12 and 3 and becomes "%C3"; a space becomes "%20".
  for (unsigned char c : text) {
    if (StaysInQuery(c)) {
      escaped.push_back(static_cast<char>(c));
    } else {
      escaped.push_back('%');
      escaped.push_back(kDigits[c >> 4]);
      escaped.push_back(kDigits[c & 0x0f]);
    }
  }
  return escaped;
}

// The typed wrapper the server's reader expects around a value whose JSON is not an object.
std::string TypedJson(const std::string& contentJson, std::string_view typeName) {
  // The content goes in as it is and must already be valid JSON; only the type name is quoted
  // here.
  return "{\"$content\":" + contentJson + ",\"$type\":" + QuoteJson(typeName) + "}";
}

std::optional<std::string>& ProcessXxteaKey() {
  static engine::ProcessState<std::optional<std::string>> key;
  return key.Get();
}

}  // namespace

std::string WebRequestBuilder::ParseQueries(std::string_view url, const RequestPairs& queries) {
  std::string result = std::string(url) + "?";
  // Comparing i + 1 with the size, rather than i with size() - 1, keeps an empty list from
  // wrapping around. With three items only the pair at 0 is written.
  for (std::size_t i = 0; i + 1 < queries.size(); i += 2) {
    if (i > 0) result.push_back('&');
    // A missing value has empty text, so here it gives "name=" where the form builders refuse it.
    result += EscapeForQuery(queries[i].Text());
    result.push_back('=');
    result += EscapeForQuery(queries[i + 1].Text());
  }
  return result;
}

engine::HttpRequest WebRequestBuilder::Get(std::string_view url, const RequestPairs& queries) {
  return engine::HttpRequest::Get(ParseQueries(url, queries));
}

engine::HttpRequest WebRequestBuilder::Post(std::string_view url, const WebForm& form, const RequestPairs& queries) {
  return engine::HttpRequest::Post(ParseQueries(url, queries), form.Fields());
}

std::string WebRequestBuilder::TrySerialize(const RequestValue& o) {
  switch (o.GetKind()) {
    case RequestValue::Kind::Missing: throw std::invalid_argument("a missing value has no text");
    case RequestValue::Kind::Bool: return TypedJson(o.Json(), "System.Boolean");
    case RequestValue::Kind::Array: return o.Json();
    // Texts come back without quotes; ToJsonString adds them when the text becomes a JSON member.
    default: return o.Text();
  }
}

WebForm WebRequestBuilder::BuilForm(const RequestPairs& data) {
  WebForm form;
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    const RequestValue& name = data[i];
    const RequestValue& value = data[i + 1];
    // Both tests guard the line that adds the field: AsText throws for a name that is not text,
    // and TrySerialize for a missing value. Returning a new form drops the fields gathered so far,
    // so a half-filled one never gets out.
    if (!name.IsText() || value.IsMissing()) {
      engine::LogError("Failed To Serialize {}", value.Text());
      return WebForm();
    }
    form.AddField(name.AsText(), TrySerialize(value));
  }
  LogPairs(data);
  return form;
}

// Names are strings by type here, so only the values need checking. This overload does not log the
// fields it built.
WebForm WebRequestBuilder::BuilForm(const RequestMap& dict) {
  WebForm form;
  for (const auto& [name, value] : dict) {
    if (value.IsMissing()) {
      engine::LogError("Failed To Serialize ({}, {}", name, value.Text());
      return WebForm();
    }
    form.AddField(name, TrySerialize(value));
  }
  return form;
}

std::optional<std::string> WebRequestBuilder::ToJsonString(const RequestPairs& datas) {
  engine::OrderedMap<std::string, std::string> members;
  for (std::size_t i = 0; i + 1 < datas.size(); i += 2) {
    const RequestValue& name = datas[i];
    const RequestValue& value = datas[i + 1];
    if (!name.IsText() || value.IsMissing()) {
      engine::LogError("Failed To Serialize {}", value.Text());
      return std::nullopt;
    }
    // The map settles repeated names before any JSON is written: a, 1, b, 2, a, 3 ends as
    // {"a":"3","b":"2"}.
    members.Set(name.AsText(), TrySerialize(value));
  }
  LogPairs(datas);
  std::string json = "{";
  for (const auto& [name, text] : members) {
    if (json.size() > 1) json.push_back(',');
    json += QuoteJson(name);
    json.push_back(':');
    // Each value is quoted whatever its kind: 5 becomes "5", and the typed object of a truth value
    // or the JSON of an array becomes an escaped string.
    json += QuoteJson(text);
  }
  json.push_back('}');
  return json;
}

WebForm WebRequestBuilder::BuilFormWithEncryptByKey(std::string_view xxteakey, const RequestPairs& datas) {
  std::optional<std::string> text = ToJsonString(datas);
  if (!text) return WebForm();
  // The cipher's output is raw bytes, so Base64 comes last to make it text that a form field can
  // carry.
  std::string data = engine::EncodeBase64(engine::XxteaEncrypt(engine::BytesOf(*text), engine::BytesOf(xxteakey)));
  return BuilForm(RequestPairs{"data", std::move(data), "enc", 1});
}

WebForm WebRequestBuilder::BuilFormWithEncrypt(const RequestPairs& datas) {
  const std::optional<std::string>& key = XxteaKey();
  if (!key) throw engine::CryptoError("XXTEA needs a key, and none is set");
  return BuilFormWithEncryptByKey(*key, datas);
}

// Refers to the live state, so a later SetXxteaKey changes what a kept reference shows.
const std::optional<std::string>& WebRequestBuilder::XxteaKey() { return ProcessXxteaKey(); }

void WebRequestBuilder::SetXxteaKey(std::optional<std::string> key) { ProcessXxteaKey() = std::move(key); }

void WebRequestBuilder::LogPairs(const RequestPairs& data) {
  if (!RestLogEnabled()) return;
  std::string line;
  // Walks single items rather than pairs, so an unpaired last item shows in the log although it is
  // not sent.
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i > 0) line.push_back(' ');
    line += data[i].Text();
  }
  engine::LogInfo("RestAPI-BuilForm: {}", line);
}

}  // namespace orvix
