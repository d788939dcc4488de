#pragma once

#include <string>
#include <vector>

namespace orvix::FakeName {

inline constexpr std::size_t kNameCount = 1138;

// Made-up player nicknames, built on first use.
const std::vector<std::string>& nameList();

// One nickname, drawn uniformly with the game's random source.
std::string RandomName();

}  // namespace orvix::FakeName
