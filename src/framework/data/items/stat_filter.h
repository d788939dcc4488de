#pragma once

#include <memory>
#include <string>

#include "framework/data/actions/compare_func.h"
#include "framework/data/schema/property_definitions.h"
#include "framework/data/schema/property_details.h"

namespace orvix {

// Which values of one stat, found by its name, an item filter lets through.
class StatFilter {
 public:
  static void Reflect(engine::TypeInfo<StatFilter>& type);

  StatFilter() = default;
  explicit StatFilter(std::string name) : name(std::move(name)) {}

  // Whether the item's stat passes. Equal and NotEqual compare the typed values as they are; the ordering tests
  // compare whole numbers and throw InvalidCastError when either side holds a float.
  bool Satify(const StatDetail& stat) const;

  std::string name;
  CompareFunc type = CompareFunc::None;
  StatValue value;
};

}  // namespace orvix

// Read as exactly this class: its "type" member is the comparison, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::StatFilter>> : orvix::PlainSharedRecordCodec<orvix::StatFilter> {};
