/*
 * Turns a JSON atlas description into a checked AtlasDescription. ReadAtlasDescription parses the
 * file, checks the top-level fields, then reads the SVG list and after it the emoji list, entry by
 * entry; the first fault ends the reading with an exception. Reader holds just the file path and
 * is handed the JSON pointer of each value as `where`, so a helper can name the place it was
 * called for. ParseCodePoints knows no file and throws std::invalid_argument, which ReadEmoji
 * turns into a fault with a pointer.
 */
#include "atlas_description.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <stdexcept>

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// Every fault names the description and the JSON pointer of the value at fault.
class Reader {
 public:
  explicit Reader(std::filesystem::path file) : file_(std::move(file)) {}

  // An empty `where` is the pointer of the whole document and is shown as "/". Being noreturn, it
  // lets callers go on after a failed check as if the value were valid.
  [[noreturn]] void Fail(const std::string& where, const std::string& message) const {
    throw std::runtime_error(fmt::format("{}: {}: {}", file_.string(), where.empty() ? "/" : where, message));
  }

  // Has to run before the contains() and [] lookups on the same value: it turns away anything but
  // an object, and a misspelt optional field fails here instead of quietly leaving its default in
  // place.
  void CheckKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> known) const {
    if (!object.is_object()) Fail(where, "expected an object");
    for (const auto& [key, value] : object.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) Fail(where + "/" + key, "unknown field");
    }
  }

  float Number(const Json& value, const std::string& where) const {
    if (!value.is_number()) Fail(where, "expected a number");
    const double number = value.get<double>();
    // Tested as a double, before narrowing to float, with both limits included. Callers add
    // tighter ones: ReadSize a minimum of 1, ReadCommon a pivot maximum of 1.
    if (!(number >= 0 && number <= 8192)) Fail(where, "expected a number from 0 to 8192");
    return static_cast<float>(number);
  }

  std::string Text(const Json& value, const std::string& where) const {
    if (!value.is_string() || value.get<std::string>().empty()) Fail(where, "expected a non-empty text");
    return value.get<std::string>();
  }

  // A number is a square; [width, height] otherwise.
  Size2 ReadSize(const Json& value, const std::string& where) const {
    Size2 size;
    if (value.is_number()) {
      size.width = size.height = Number(value, where);
    } else if (value.is_array() && value.size() == 2) {
      size.width = Number(value[0], where + "/0");
      size.height = Number(value[1], where + "/1");
    } else {
      Fail(where, "expected a number or [width, height]");
    }
    // Number lets 0 and fractions through, so the lower limit is set here: [64, 0.5] passes both
    // calls above and fails at this line.
    if (size.width < 1 || size.height < 1) Fail(where, "a sprite is at least 1 unit wide and high");
    return size;
  }

  // A number gives all four edges; an object names any of them.
  NineSlice ReadBorder(const Json& value, const std::string& where) const {
    if (value.is_number()) {
      const float width = Number(value, where);
      return {width, width, width, width};
    }
    // A text or an array ends here too, since CheckKeys demands an object. Edges left out stay 0:
    // {"left": 12} gives left 12 and 0 for the other three.
    CheckKeys(value, where, {"left", "bottom", "right", "top"});
    NineSlice border;
    if (value.contains("left")) border.left = Number(value["left"], where + "/left");
    if (value.contains("bottom")) border.bottom = Number(value["bottom"], where + "/bottom");
    if (value.contains("right")) border.right = Number(value["right"], where + "/right");
    if (value.contains("top")) border.top = Number(value["top"], where + "/top");
    return border;
  }

  // Game data names sprites in snake_case; anything else is a slip that would only show as a missing picture.
  void CheckName(const std::string& name, const std::string& where) const {
    const bool snakeCase = std::all_of(
        name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
    if (!snakeCase) Fail(where, fmt::format("\"{}\" is not a snake_case name", name));
  }

  // Fills in the fields both kinds of entry share. The caller must set its defaults first, the
  // name from the file stem in ReadSvg and the size from the atlas in ReadEmoji, because an absent
  // field leaves the sprite's value as it is.
  void ReadCommon(const Json& entry, const std::string& where, SpriteSource& sprite) const {
    if (entry.contains("name")) sprite.name = Text(entry["name"], where + "/name");
    // A name taken from the file stem is checked as well. The fault then points at /file, as the
    // entry has no /name: "Big Eye.svg" without a name fails there.
    CheckName(sprite.name, where + (entry.contains("name") ? "/name" : "/file"));
    if (entry.contains("size")) sprite.size = ReadSize(entry["size"], where + "/size");
    if (entry.contains("border")) sprite.border = ReadBorder(entry["border"], where + "/border");
    if (entry.contains("pivot")) {
      const Json& pivot = entry["pivot"];
      if (!pivot.is_array() || pivot.size() != 2) Fail(where + "/pivot", "expected [x, y]");
      sprite.pivotX = Number(pivot[0], where + "/pivot/0");
      sprite.pivotY = Number(pivot[1], where + "/pivot/1");
      if (sprite.pivotX > 1 || sprite.pivotY > 1) Fail(where + "/pivot", "a pivot lies from 0 to 1");
    }
  }

  SpriteSource ReadSvg(const Json& entry, const std::string& where, const std::filesystem::path& artRoot) const {
    CheckKeys(entry, where, {"file", "name", "size", "border", "pivot"});
    if (!entry.contains("file")) Fail(where, "missing field \"file\"");
    SpriteSource sprite;
    const std::filesystem::path relative = Text(entry["file"], where + "/file");
    // An absolute path in "file" replaces artRoot instead of being appended to it, as operator/
    // does for paths.
    sprite.svg = artRoot / relative;
    // The default name drops folder and extension: "ui/heart_full.svg" gives heart_full.
    // ReadCommon overwrites it when the entry has a name.
    sprite.name = relative.stem().string();
    ReadCommon(entry, where, sprite);
    if (!std::filesystem::is_regular_file(sprite.svg)) Fail(where + "/file", "no file " + sprite.svg.string());
    return sprite;
  }

  // Unlike an SVG entry this one must carry a name, since a code point sequence offers no file
  // stem to fall back on.
  SpriteSource ReadEmoji(const Json& entry, const std::string& where, std::optional<Size2> defaultSize) const {
    CheckKeys(entry, where, {"code", "name", "size", "border", "pivot"});
    if (!entry.contains("code")) Fail(where, "missing field \"code\"");
    if (!entry.contains("name")) Fail(where, "missing field \"name\"");
    SpriteSource sprite;
    // Only ParseCodePoints' std::invalid_argument is caught. A fault raised by Text is a
    // std::runtime_error and passes through with its own pointer and message.
    try {
      sprite.emoji = ParseCodePoints(Text(entry["code"], where + "/code"));
    } catch (const std::invalid_argument& error) {
      Fail(where + "/code", error.what());
    }
    sprite.size = defaultSize;
    ReadCommon(entry, where, sprite);
    if (!sprite.size) Fail(where, "an emoji needs a size, or the atlas an \"emojiSize\"");
    return sprite;
  }

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

// An unreadable file and malformed JSON are both reported as faults of the whole document; the
// parser's message tells where the syntax broke.
Json ParseFile(const Reader& reader) {
  std::ifstream stream(reader.File());
  if (!stream) reader.Fail("", "cannot be read");
  try {
    return Json::parse(stream);
  } catch (const Json::parse_error& error) {
    reader.Fail("", error.what());
  }
}

}  // namespace

// Each round skips one space or reads one number. "1F441 FE0F" reads 1F441 and stops at index 5,
// skips the space there, then reads FE0F up to the end. Leading, trailing and repeated spaces do
// no harm.
std::u32string ParseCodePoints(std::string_view text) {
  std::u32string codePoints;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so the stop must be the end or
    // a space: "0x1F" reads 0, stops at the x and is refused. The end is compared first because
    // *end may not be read there.
    const bool separated = end == text.data() + text.size() || *end == ' ';
    if (error != std::errc() || !separated || value > 0x10FFFF) {
      throw std::invalid_argument("expected hexadecimal code points separated by spaces, as \"1F441 FE0F\"");
    }
    codePoints.push_back(static_cast<char32_t>(value));
    at = static_cast<size_t>(end - text.data());
  }
  // A text of spaces alone gets this far, as Reader::Text refuses only an empty one.
  if (codePoints.empty()) throw std::invalid_argument("expected at least one code point");
  return codePoints;
}

AtlasDescription ReadAtlasDescription(const std::filesystem::path& file, const std::filesystem::path& artRoot) {
  const Reader reader(file);
  const Json root = ParseFile(reader);
  reader.CheckKeys(root, "", {"name", "padding", "svg", "emoji", "emojiSize"});
  AtlasDescription atlas;
  if (!root.contains("name")) reader.Fail("", "missing field \"name\"");
  atlas.name = reader.Text(root["name"], "/name");
  // The build knows an atlas's output files before it reads the description.
  if (atlas.name != file.stem().string()) reader.Fail("/name", "an atlas is named like its file");
  if (root.contains("padding")) {
    const Json& padding = root["padding"];
    // The type test refuses 4.0 as well as 4.5, as both are parsed as floating point. The range is
    // checked on 64 bits, so the later conversion to int cannot overflow.
    if (!padding.is_number_integer() || padding.get<int64_t>() < 0 || padding.get<int64_t>() > 64) {
      reader.Fail("/padding", "expected a whole number from 0 to 64");
    }
    atlas.padding = padding.get<int>();
  }
  // Read before the lists, because every emoji entry without a size of its own takes this one.
  std::optional<Size2> emojiSize;
  if (root.contains("emojiSize")) emojiSize = reader.ReadSize(root["emojiSize"], "/emojiSize");

  // The order is fixed here, not by the file: SVG sprites come before emoji in atlas.sprites even
  // when the description lists "emoji" first.
  for (const char* list : {"svg", "emoji"}) {
    if (!root.contains(list)) continue;
    const Json& entries = root[list];
    if (!entries.is_array()) reader.Fail(fmt::format("/{}", list), "expected a list");
    for (size_t index = 0; index < entries.size(); ++index) {
      const std::string where = fmt::format("/{}/{}", list, index);
      atlas.sprites.push_back(std::string_view(list) == "svg" ? reader.ReadSvg(entries[index], where, artRoot)
                                                              : reader.ReadEmoji(entries[index], where, emojiSize));
    }
  }

  // One set spans both lists, so an SVG and an emoji cannot share a name either. The writer uses
  // the names as keys of one JSON object, where a duplicate would be ambiguous.
  std::set<std::string> names;
  for (const SpriteSource& sprite : atlas.sprites) {
    if (!names.insert(sprite.name).second) reader.Fail("", fmt::format("two sprites are named \"{}\"", sprite.name));
  }
  if (atlas.sprites.empty()) reader.Fail("", "the atlas holds no sprite");
  return atlas;
}

}  // namespace content
