/*
 * Converts the small record attached to a board row to JSON and back. Reading is all or nothing:
 * Read fills a record only if every known key that is present has the right kind, and otherwise
 * Parse gives the fallback.
 */
#include "game/meta/leaderboard/player_metadata.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The value of an int key: itself when absent, none when of another kind.
std::optional<int> ReadInt(const Json& object, const char* key, int current) {
  auto found = object.find(key);
  if (found == object.end()) return current;
  // A number written with a fraction, such as 1.0, counts as the wrong kind.
  if (!found->is_number_integer()) return std::nullopt;
  const auto value = found->get<long long>();
  // Checked before the cast, which would otherwise change the number: 3000000000 is refused.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<PlayerMetadata> Read(const Json& object) {
  if (!object.is_object()) return std::nullopt;
  PlayerMetadata metadata;
  std::optional<int> id = ReadInt(object, "id", metadata.id);
  std::optional<int> avatarId = ReadInt(object, "avatarId", metadata.avatarId);
  std::optional<int> gemsId = ReadInt(object, "gemsCollectionId", metadata.gemsCollectionId);
  if (!id || !avatarId || !gemsId) return std::nullopt;
  if (auto name = object.find("name"); name != object.end()) {
    if (!name->is_string()) return std::nullopt;
    metadata.name = name->get<std::string>();
  }
  metadata.id = *id;
  metadata.avatarId = *avatarId;
  metadata.gemsCollectionId = *gemsId;
  return metadata;
}

}  // namespace

void PlayerMetadata::Reflect(engine::TypeInfo<PlayerMetadata>& type) {
  type.Base<orvix::BaseData>()
      .Field("avatarId", &PlayerMetadata::avatarId)
      .Field("gemsCollectionId", &PlayerMetadata::gemsCollectionId);
}

std::string PlayerMetadata::ToJson() const {
  Json object;
  object["id"] = id;
  object["name"] = name;
  object["avatarId"] = avatarId;
  object["gemsCollectionId"] = gemsCollectionId;
  // Gives one line without spaces. Bytes in the name that are not valid UTF-8 become replacement
  // characters; by default the library would throw on them.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

PlayerMetadata PlayerMetadata::Parse(std::string_view text) {
  if (text.empty()) return Fallback();
  Json object = Json::parse(text, nullptr, false);
  if (object.is_discarded()) return Fallback();
  // An object holding only avatarId 5 keeps gems tier 0, but an avatarId of "5" as text gives the
  // fallback with avatar 1 and tier 1.
  return Read(object).value_or(Fallback());
}

PlayerMetadata PlayerMetadata::Fallback() {
  PlayerMetadata metadata;
  metadata.avatarId = 1;
  metadata.gemsCollectionId = 1;
  return metadata;
}

}  // namespace game
