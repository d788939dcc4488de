#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/canvas/text_style.h"
#include "engine/text/default_fonts.h"
#include "engine/text/font_family.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace engine {

// The lettering's fonts, opened once, and the texts laid out with them lately: the canvas asks for the same text,
// style and box many times a frame (layout, taps, drawing), and shaping is the costly part. Main thread only.
class TextLayoutCache {
 public:
  explicit TextLayoutCache(FontWeight weight = FontWeight::ExtraBold, std::size_t capacity = 512);
  TextLayoutCache(const TextLayoutCache&) = delete;
  TextLayoutCache& operator=(const TextLayoutCache&) = delete;

  // The text laid out in the box, made on first use; the reference holds until the next call.
  const TextLayout& Get(std::string_view text, const TextStyle& style, glm::vec2 box);

  const FontFamily& Family() const { return family_; }
  std::size_t Size() const { return entries_.size(); }
  // Layouts made so far, each a shaping of its text.
  std::size_t MadeCount() const { return made_; }

 private:
  struct Key {
    std::string text;
    TextStyle style;
    glm::vec2 box{0, 0};

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key key;
    std::unique_ptr<TextLayout> layout;
  };

  FontLibrary library_;
  FontFamily family_;
  std::size_t capacity_;
  std::size_t made_ = 0;
  // Most recently used first.
  std::list<Entry> entries_;
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
