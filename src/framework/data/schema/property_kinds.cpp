#include "framework/data/schema/property_kinds.h"

#include "engine/core/field_codec.h"

namespace orvix {

std::string KindName(AssetType type) {
  switch (type) {
    case AssetType::Sprite: return "Sprite";
    case AssetType::Template: return "Template";
    case AssetType::Sound: return "Sound";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

void RegisterPropertyKinds() {
  engine::RegisterEnum<PropertyType>({{"Stat", PropertyType::Stat},
                                      {"Attribute", PropertyType::Attribute},
                                      {"Reference", PropertyType::Reference},
                                      {"Enum", PropertyType::Enum},
                                      {"AssetReference", PropertyType::AssetReference}});
  engine::RegisterEnum<AssetType>(
      {{"Sprite", AssetType::Sprite}, {"Template", AssetType::Template}, {"Sound", AssetType::Sound}});
  engine::RegisterEnum<StatProgressType>(
      {{"Passive", StatProgressType::Passive}, {"Active", StatProgressType::Active}});
}

}  // namespace orvix
