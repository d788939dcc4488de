/*
 * Keeps laid-out texts in a bounded store that drops the least recently used. Get looks the text,
 * style and box up in index_, whose values are iterators into the list entries_; a hit moves its
 * entry to the front, and a miss shapes a new layout and drops the entry at the back when the
 * store is full. The list and the index have to change together, or the index would be left with
 * an iterator to a destroyed entry.
 */
#include "engine/canvas_render/text_layout_cache.h"

#include <algorithm>
#include <functional>

#include "engine/canvas_render/hash_mix.h"

namespace engine {
namespace {

HorizontalAlign HorizontalOf(Alignment alignment) {
  float fromLeft = AlignmentFromLeft(alignment);
  if (fromLeft == 0) return HorizontalAlign::Left;
  return fromLeft == 1 ? HorizontalAlign::Right : HorizontalAlign::Center;
}

VerticalAlign VerticalOf(Alignment alignment) {
  float fromTop = AlignmentFromTop(alignment);
  if (fromTop == 0) return VerticalAlign::Top;
  return fromTop == 1 ? VerticalAlign::Bottom : VerticalAlign::Middle;
}

// How the text module sets a canvas text in a box of the given size (canvas units; a side of 0 is unbounded).
TextLayoutParams LayoutParamsFor(const TextStyle& style, glm::vec2 box) {
  TextLayoutParams params;
  params.box = box;
  params.fontSize = style.fontSize;
  params.lineSpacing = style.lineSpacing;
  params.horizontal = HorizontalOf(style.alignment);
  params.vertical = VerticalOf(style.alignment);
  params.wrap = style.wrap ? TextWrap::Wrap : TextWrap::Overflow;
  params.shrinkToFit = style.bestFit;
  params.minFontSize = style.minFontSize;
  params.maxFontSize = style.maxFontSize;
  return params;
}

}  // namespace

std::size_t TextLayoutCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<std::string>()(key.text);
  const std::hash<float> floats;
  for (float value : {key.style.fontSize, key.style.lineSpacing, key.style.minFontSize, key.style.maxFontSize,
                      key.box.x, key.box.y}) {
    MixHash(hash, floats(value));
  }
  // The flags start at bit 4, so they stay apart from an alignment value under 16.
  MixHash(hash, static_cast<std::size_t>(key.style.alignment) | (key.style.wrap ? 16u : 0u) |
                    (key.style.bestFit ? 32u : 0u) | (key.style.richText ? 64u : 0u));
  return hash;
}

// A capacity of 0 is raised to 1: Get evicts when the size equals the capacity, and would
// otherwise call back() on an empty list.
TextLayoutCache::TextLayoutCache(FontWeight weight, std::size_t capacity)
    : family_(LoadDefaultFamily(library_, weight)), capacity_(std::max<std::size_t>(capacity, 1)) {}

const TextLayout& TextLayoutCache::Get(std::string_view text, const TextStyle& style, glm::vec2 box) {
  Key key{std::string(text), style, box};
  if (auto found = index_.find(key); found != index_.end()) {
    // splice relinks the node instead of copying it, so the iterator kept in index_ stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return *found->second->layout;
  }
  auto layout = std::make_unique<TextLayout>(family_);
  layout->SetText(text, style.richText ? TextMarkup::Parse : TextMarkup::Plain);
  layout->Arrange(LayoutParamsFor(style, box));
  ++made_;
  if (entries_.size() == capacity_) {
    // The index entry goes first, because its key is read from the list entry that pop_back
    // destroys.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front({key, std::move(layout)});
  index_.emplace(std::move(key), entries_.begin());
  return *entries_.front().layout;
}

}  // namespace engine
