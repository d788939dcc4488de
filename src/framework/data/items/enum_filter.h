#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/schema/enum_definition.h"

namespace orvix {

// Whether an enumeration value is one of several accepted ones or a required one.
enum class MatchType : std::int32_t { Or = 0, Must = 1 };

// Which value of one enumeration property an item filter asks for.
class EnumFilter {
 public:
  static void Reflect(engine::TypeInfo<EnumFilter>& type);

  EnumFilter() = default;
  explicit EnumFilter(const EnumPropertyDefinition& property) : id(property.id), definitionId(property.definitionId) {}

  int id = 0;
  int definitionId = 0;
  // The wanted value's name; none while the designer has chosen nothing.
  std::optional<std::string> value;
  MatchType matchType = MatchType::Or;
};

}  // namespace orvix
