#pragma once

#include <string>
#include <string_view>

#include "engine/net/http_request.h"

namespace engine {

// Every byte but letters, digits and "-._~" becomes "%" and two upper-case hexadecimal digits.
std::string PercentEncode(std::string_view text);

// name=value pairs joined by "&", each side percent-encoded: a query string or a form body.
std::string EncodeFields(const HttpFields& fields);

// The URL with the query appended after "?", or after "&" when it already has a query; unchanged without fields.
std::string AppendQuery(std::string_view url, const HttpFields& query);

}  // namespace engine
