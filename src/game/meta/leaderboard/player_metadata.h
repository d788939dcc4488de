#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"
#include "framework/data/base_data.h"

namespace game {

// What a player's row on the boards tells other players' screens: which avatar (and gems tier) to draw. Its wire
// form is compact JSON with the keys id, name, avatarId and gemsCollectionId in that order.
class PlayerMetadata : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<PlayerMetadata>& type);

  std::string ToJson() const;
  // Absent keys keep their new-record values and unknown keys are ignored. A text that is empty, no JSON
  // object or holds a known key of the wrong kind reads as empty: the fallback record.
  static PlayerMetadata Parse(std::string_view text);
  // What an empty metadata text shows: avatar 1, gems tier 1.
  static PlayerMetadata Fallback();

  int avatarId = 0;
  int gemsCollectionId = 0;
};

}  // namespace game
