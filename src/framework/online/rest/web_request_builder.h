#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/net/http_request.h"
#include "framework/online/rest/request_value.h"
#include "framework/online/rest/web_form.h"

namespace orvix {

// A map of form fields to loose values, enumerated in insertion order.
using RequestMap = engine::OrderedMap<std::string, RequestValue>;

// Turns loose name and value lists into the pieces of a request: a GET URL with its query, the form of a POST,
// and the enciphered form in which the leaderboard server takes every write (the pairs as one JSON text,
// XXTEA-enciphered under a shared key and sent as Base64).
class WebRequestBuilder {
 public:
  // The URL, "?" and the pairs as name=value joined by "&". Names and values are percent-escaped except for
  // letters, digits, "-._~" and ":", so no value can end its pair or add one.
  static std::string ParseQueries(std::string_view url, const RequestPairs& queries);
  static engine::HttpRequest Get(std::string_view url, const RequestPairs& queries);
  static engine::HttpRequest Post(std::string_view url, const WebForm& form, const RequestPairs& queries);

  // A value as the text a form field or a JSON member carries. Texts are themselves; numbers and enumeration
  // values are their ordinary text; arrays are compact JSON; a truth value is the typed object the server
  // expects, {"$content":true,"$type":"System.Boolean"}. Throws std::invalid_argument for a missing value.
  static std::string TrySerialize(const RequestValue& o);

  // One field per pair. A missing value or a name that is not text is logged and gives an empty form.
  static WebForm BuilForm(const RequestPairs& data);
  static WebForm BuilForm(const RequestMap& dict);
  // The pairs as a compact JSON object of strings; a name given twice keeps its first place and its last value.
  // None, after logging, when a value cannot be serialised.
  static std::optional<std::string> ToJsonString(const RequestPairs& datas);

  // The two fields "data" (the Base64 of the enciphered JSON of the pairs) and "enc" ("1"); an empty form when
  // the pairs cannot be serialised.
  static WebForm BuilFormWithEncryptByKey(std::string_view xxteakey, const RequestPairs& datas);
  // The same under the process-wide key; throws engine::CryptoError while none is set.
  static WebForm BuilFormWithEncrypt(const RequestPairs& datas);

  static const std::optional<std::string>& XxteaKey();
  static void SetXxteaKey(std::optional<std::string> key);

 private:
  static void LogPairs(const RequestPairs& data);
};

}  // namespace orvix
