#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/field_codec.h"

namespace engine {

// What the canvas knows of a sprite: its size in pixels (one pixel is one canvas unit at border scale 1) and the
// borders that nine-slicing keeps (left, bottom, right, top, pixels).
struct SpriteInfo {
  glm::vec2 size{0, 0};
  glm::vec4 border{0, 0, 0, 0};
};

// Looks sprites up by name, "atlas/sprite_name". The asset system installs it; without one every sprite is
// unknown, draws stretched and asks for no size.
using SpriteLookup = std::function<std::optional<SpriteInfo>(std::string_view name)>;
void SetSpriteLookup(SpriteLookup lookup);
bool HasSpriteLookup();
std::optional<SpriteInfo> FindSpriteInfo(std::string_view name);

// A sprite name as a field: when a lookup is installed, a content file naming an unknown sprite fails to load.
struct SpriteName {
  std::string name;

  bool operator==(const SpriteName&) const = default;
};

template <>
struct FieldCodec<SpriteName> {
  static void Read(const Value& value, SpriteName& out, LoadContext& context) {
    FieldCodec<std::string>::Read(value, out.name, context);
    if (!out.name.empty() && HasSpriteLookup() && !FindSpriteInfo(out.name)) {
      context.Fail("unknown sprite \"" + out.name + "\"");
    }
  }
  static Value Write(const SpriteName& in, SaveContext&) { return Value(in.name); }
};

}  // namespace engine
