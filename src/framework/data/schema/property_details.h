#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/schema/enum_definition.h"
#include "framework/data/schema/property_definitions.h"

namespace orvix {

// One object's value of a stat property.
class StatDetail {
 public:
  static void Reflect(engine::TypeInfo<StatDetail>& type);

  StatDetail() = default;
  explicit StatDetail(std::string name) : name(std::move(name)) {}
  explicit StatDetail(const StatDefinition& definition)
      : id(definition.id), name(definition.name), value(definition.initValue), distinct(definition.distinct) {}

  std::string ToString() const { return name; }

  int id = 0;
  std::string name;
  StatValue value;
  bool distinct = false;
};

// A named list of numbers; no record holds one yet.
class StatListDetail {
 public:
  static void Reflect(engine::TypeInfo<StatListDetail>& type);

  StatListDetail() = default;
  explicit StatListDetail(std::string name) : name(std::move(name)) {}
  virtual ~StatListDetail() = default;

  virtual std::shared_ptr<StatListDetail> Clone() const;

  std::string name;
  std::vector<StatValue> values;
};

// One object's value of an attribute property.
class AttributeDetail {
 public:
  static void Reflect(engine::TypeInfo<AttributeDetail>& type);

  AttributeDetail() = default;
  explicit AttributeDetail(const AttributeDefinition& definition)
      : id(definition.id), name(definition.name), value(definition.initValue) {}

  int id = 0;
  std::string name;
  AttributeValue value;
};

// One object's choice of a record for a reference property.
class ReferenceDetail {
 public:
  static void Reflect(engine::TypeInfo<ReferenceDetail>& type);

  ReferenceDetail() = default;
  explicit ReferenceDetail(const ReferenceDefinition& definition)
      : id(definition.id), name(definition.name), itemDefinitionId(definition.itemDefinitionId) {}

  int id = 0;
  std::string name;
  int itemDefinitionId = 0;
  // The chosen record; -1 while none is chosen.
  int referenceId = -1;
};

// One object's value of an enumeration property: the chosen text is its name.
class EnumDetail {
 public:
  static void Reflect(engine::TypeInfo<EnumDetail>& type);

  EnumDetail() = default;
  // Starts at the enumeration's first value; a missing or empty enumeration leaves the name empty.
  explicit EnumDetail(const EnumPropertyDefinition& property);

  int Id() const { return id_; }
  // Looked up on first read and kept; while it is not found, every read looks again.
  const std::shared_ptr<EnumDefinition>& Definition() const;
  std::string ToString() const { return name; }

  std::string name;
  int definitionId = 0;
  bool distinct = false;

 private:
  int id_ = 0;
  mutable std::shared_ptr<EnumDefinition> definition_;
};

}  // namespace orvix
