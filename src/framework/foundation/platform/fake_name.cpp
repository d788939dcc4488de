#include "framework/foundation/platform/fake_name.h"

#include <array>

#include "engine/core/random.h"

namespace orvix::FakeName {
namespace {

// Every pairing of a word from each list reads like a nickname; the first kNameCount pairings are the table.
constexpr std::array<const char*, 34> kFirst = {
    "Sunny",  "Lucky", "Happy",  "Brave", "Clever", "Swift", "Mighty", "Jolly",  "Cosy",   "Merry",  "Witty",   "Zesty",
    "Quiet",  "Fuzzy", "Bouncy", "Shiny", "Snappy", "Dizzy", "Sleepy", "Cheeky", "Golden", "Silver", "Crimson", "Misty",
    "Frosty", "Spicy", "Sweet",  "Tiny",  "Grand",  "Wild",  "Gentle", "Rapid",  "Peachy", "Stormy"};
constexpr std::array<const char*, 34> kSecond = {
    "Fox",    "Otter",   "Panda",  "Tiger", "Koala",   "Falcon",   "Badger", "Dolphin", "Rabbit",
    "Owl",    "Penguin", "Lynx",   "Moose", "Gecko",   "Hedgehog", "Raven",  "Walrus",  "Beaver",
    "Turtle", "Parrot",  "Llama",  "Bison", "Heron",   "Mango",    "Pepper", "Cookie",  "Muffin",
    "Pickle", "Comet",   "Pebble", "Maple", "Biscuit", "Noodle",   "Sprout"};

static_assert(kFirst.size() * kSecond.size() >= kNameCount);

std::vector<std::string> BuildNames() {
  std::vector<std::string> names;
  names.reserve(kNameCount);
  for (const char* second : kSecond) {
    for (const char* first : kFirst) {
      if (names.size() == kNameCount) return names;
      names.push_back(std::string(first) + second);
    }
  }
  return names;
}

}  // namespace

const std::vector<std::string>& nameList() {
  static const std::vector<std::string> names = BuildNames();
  return names;
}

std::string RandomName() {
  const std::vector<std::string>& names = nameList();
  return names[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(names.size())))];
}

}  // namespace orvix::FakeName
