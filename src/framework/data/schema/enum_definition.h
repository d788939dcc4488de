#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/schema/property_definitions.h"

namespace orvix {

// An enumeration: one text out of a fixed list. The game's definition asset holds them all.
class EnumDefinition : public BaseDefinition {
 public:
  static void Reflect(engine::TypeInfo<EnumDefinition>& type);

  EnumDefinition() = default;
  explicit EnumDefinition(std::string name) : BaseDefinition(std::move(name)) {}

  std::vector<std::string> stringList;
  int colWidth = kDefaultColumnWidth;
};

// The first enumeration of that id in the game's definition asset, or null.
std::shared_ptr<EnumDefinition> FindEnumDefinition(int id);

// An enumeration property of an object kind. Its enumeration is looked up on first read and kept; while it is not
// found, every read looks again.
class EnumPropertyDefinition : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<EnumPropertyDefinition>& type);

  EnumPropertyDefinition() = default;
  explicit EnumPropertyDefinition(std::string name) : BaseData(std::move(name)) {}

  const std::shared_ptr<EnumDefinition>& Definition() const;

  int definitionId = 0;
  // Designer marks only.
  bool savable = false;
  bool distinct = false;
  int colWidth = kDefaultColumnWidth;

 private:
  mutable std::shared_ptr<EnumDefinition> definition_;
};

}  // namespace orvix
