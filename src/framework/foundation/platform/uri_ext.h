#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace orvix::UriExt {

// The named values of a link's query, in the order their names first appear. Pieces are split at "&" and ";";
// a name given twice gets its values joined with ","; nothing is percent-decoded. A piece without a name is
// skipped. A missing link throws std::invalid_argument naming "uri".
engine::OrderedMap<std::string, std::string> DecodeQueryParameters(std::optional<std::string_view> uri);

}  // namespace orvix::UriExt
