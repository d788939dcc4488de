/*
 * Asks the backend for the arena season and turns the seconds left in the reply into a point in
 * time. The reply is a text that holds a JSON object, and its numbers go through one strict
 * reader. A malformed reply throws, while one that lacks either member gives no arena.
 */
#include "framework/online/arena/sync_arena.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/value.h"
#include "framework/startup/global_config.h"
#include "services/backend/backend.h"

namespace orvix {
namespace {

// A season lasts weeks; a reply further off than this is no date at all.
constexpr double kLongestSeconds = 100.0 * 366 * 86400;

bool Verbose() {
  GlobalConfig* config = GlobalConfig::Ins();
  // Without a config, logging is on.
  return !config || config->VerboseLog();
}

// Members may be JSON numbers or numeric texts: both are read through their text.
std::string TextOf(const engine::Value& member, const char* name) {
  if (member.IsString()) return member.AsString();
  if (member.IsInt()) return std::to_string(member.AsInt());
  if (member.IsFloat()) {
    // The shortest form, so that a whole float reads as a whole number.
    std::array<char, 32> buffer{};
    // The shortest form of a double takes at most 24 characters, so the buffer holds it.
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), member.AsFloat());
    return std::string(buffer.data(), end);
  }
  throw engine::ValueError(std::string(name) + " is not a number");
}

template <typename N>
N Parse(const engine::Value& member, const char* name) {
  std::string text = TextOf(member, name);
  N number{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: as a season \"12\" gives 12, but \"12.5\" stops at the point
  // and throws, as does a number too large for the type.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw engine::ValueError(std::string(name) + " \"" + text + "\" does not parse");
  }
  return number;
}

double ParseSeconds(const engine::Value& member) {
  double seconds = Parse<double>(member, "seconds");
  // from_chars also accepts inf and nan, and nan would pass the comparison. Negative seconds are
  // allowed within the same bound.
  if (!std::isfinite(seconds) || std::abs(seconds) > kLongestSeconds) {
    throw engine::ValueError("seconds " + TextOf(member, "seconds") + " is out of range");
  }
  return seconds;
}

}  // namespace

engine::Task<std::optional<ArenaInfo>> SyncArena::GetArena() {
  if (Verbose()) engine::LogInfo("SyncArena - GetArena");
  engine::Value data = co_await services::Backend().functions->Call("arena-get", engine::Value());
  if (!data.IsString()) throw engine::ValueError("the reply is not a text");
  engine::Value reply = engine::ParseJson(data.AsString());
  if (!reply.IsObject()) throw engine::ValueError("the reply is not a JSON object");
  const engine::Value* season = reply.Find("season");
  const engine::Value* seconds = reply.Find("seconds");
  if (!season || !seconds) co_return std::nullopt;
  ArenaInfo info;
  info.season = Parse<std::int32_t>(*season, "season");
  // The reply gives a span, so it is counted from the clock after the wait; a time taken before
  // the call would put the season's end too early.
  info.nextSeasonTime = engine::time::Now().AddSeconds(ParseSeconds(*seconds));
  co_return info;
}

}  // namespace orvix
