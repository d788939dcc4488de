#pragma once

#include <memory>
#include <string>

#include "engine/canvas/sprite_info.h"
#include "framework/data/schema/base_definition.h"
#include "framework/data/schema/property_kinds.h"
#include "framework/data/values/attribute_value.h"
#include "framework/data/values/stat_value.h"

namespace orvix {

// Width of a property's column in the designer tables, unless the designer changed it.
inline constexpr int kDefaultColumnWidth = 80;

// A numeric property of an object kind, with the value a new object or player starts with.
class StatDefinition : public BaseDefinition {
 public:
  static void Reflect(engine::TypeInfo<StatDefinition>& type);

  StatDefinition() = default;
  explicit StatDefinition(std::string name) : BaseDefinition(std::move(name)) {}

  std::string displayName;
  engine::SpriteName displayIcon;
  StatValueType type = StatValueType::Int;
  StatValue initValue;
  // The player's copy is a protected number.
  bool safe = false;
  bool deletable = true;
  // The player's value is mirrored to the cloud document.
  bool sync = true;
  // Designer marks only.
  bool layer = false;
  bool progress = false;
  StatProgressType progressType = StatProgressType::Passive;
  bool lockContent = false;
  // Each player object keeps and saves its own value.
  bool savable = false;
  // Copied into each detail for the inventory.
  bool distinct = false;
  int colWidth = kDefaultColumnWidth;
};

// A text, picture or template property. Its start value is a text, whatever type it is made with.
class AttributeDefinition : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<AttributeDefinition>& type);

  AttributeDefinition() = default;
  AttributeDefinition(std::string name, AttributeType type) : BaseData(std::move(name)), type(type) {}

  std::string displayName;
  engine::SpriteName displayIcon;
  bool deletable = true;
  // Only text attributes are mirrored to the cloud document.
  bool sync = true;
  AttributeType type = AttributeType::String;
  AttributeValue initValue;
  int colWidth = kDefaultColumnWidth;
};

// A property pointing at a record of one item definition.
class ReferenceDefinition : public BaseDefinition {
 public:
  static void Reflect(engine::TypeInfo<ReferenceDefinition>& type);

  ReferenceDefinition() = default;
  explicit ReferenceDefinition(std::string name) : BaseDefinition(std::move(name)) {}

  int itemDefinitionId = 0;
  int colWidth = kDefaultColumnWidth;
};

// A property pointing at an addressable asset.
class AssetReferenceDefinition : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<AssetReferenceDefinition>& type);

  AssetReferenceDefinition() = default;
  explicit AssetReferenceDefinition(std::string name) : BaseData(std::move(name)) {}

  std::string displayName;
  engine::SpriteName displayIcon;
  AssetType type = AssetType::Sprite;
  int colWidth = kDefaultColumnWidth;
};

// A list of numbers as a property; no schema holds one yet.
class StatListDefinition : public BaseDefinition {
 public:
  static void Reflect(engine::TypeInfo<StatListDefinition>& type);

  StatListDefinition() = default;
  explicit StatListDefinition(std::string name) : BaseDefinition(std::move(name)) {}

  std::string displayName;
  engine::SpriteName displayIcon;
  StatValueType type = StatValueType::Int;
};

// A shared record read as exactly its own class. Records with a field named "type" need it: the polymorphic
// reading of a shared record takes that member for the name of a subclass.
template <typename T>
struct PlainSharedRecordCodec {
  static void Read(const engine::Value& value, std::shared_ptr<T>& out, engine::LoadContext& context) {
    if (value.IsNull()) {
      out.reset();
      return;
    }
    out = std::make_shared<T>();
    engine::FieldCodec<T>::Read(value, *out, context);
  }
  static engine::Value Write(const std::shared_ptr<T>& in, engine::SaveContext& context) {
    return in ? engine::FieldCodec<T>::Write(*in, context) : engine::Value();
  }
};

}  // namespace orvix

template <>
struct engine::FieldCodec<std::shared_ptr<orvix::StatDefinition>>
    : orvix::PlainSharedRecordCodec<orvix::StatDefinition> {};
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::AttributeDefinition>>
    : orvix::PlainSharedRecordCodec<orvix::AttributeDefinition> {};
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::AssetReferenceDefinition>>
    : orvix::PlainSharedRecordCodec<orvix::AssetReferenceDefinition> {};
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::StatListDefinition>>
    : orvix::PlainSharedRecordCodec<orvix::StatListDefinition> {};
