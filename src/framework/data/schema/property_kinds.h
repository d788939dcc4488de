#pragma once

#include <cstdint>
#include <string>

namespace orvix {

// The kinds of property an object schema carries.
enum class PropertyType : std::int32_t { Stat = 0, Attribute = 1, Reference = 2, Enum = 3, AssetReference = 4 };

// What an asset-reference property points at.
enum class AssetType : std::int32_t { Sprite = 0, Template = 1, Sound = 2 };

// How a progress track built on a stat advances.
enum class StatProgressType : std::int32_t { Passive = 0, Active = 1 };

// The member name of a kind, or its number when it has none.
std::string KindName(AssetType type);

void RegisterPropertyKinds();

}  // namespace orvix
