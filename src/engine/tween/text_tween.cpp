#include "engine/tween/text_tween.h"

#include <cmath>

namespace engine {
namespace {

// Where each code point of UTF-8 text starts; continuation bytes never start one.
std::vector<std::size_t> CodePointStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

}  // namespace

TextTween::TextTween(std::function<void(const std::string&)> set, std::string from, std::string to)
    : set_(std::move(set)),
      from_(std::move(from)),
      to_(std::move(to)),
      fromStarts_(CodePointStarts(from_)),
      toStarts_(CodePointStarts(to_)) {}

bool TextTween::Apply(float eased, int, bool) {
  std::size_t count = toStarts_.size();
  auto typed = static_cast<std::size_t>(
      std::clamp(std::floor(eased * static_cast<float>(count)), 0.f, static_cast<float>(count)));
  std::string text = to_.substr(0, typed < count ? toStarts_[typed] : to_.size());
  // Once all of it is typed the old text is gone, even where it was longer.
  if (typed < count && typed < fromStarts_.size()) text += from_.substr(fromStarts_[typed]);
  if (anyShown_ && text == shown_) return true;
  anyShown_ = true;
  shown_ = text;
  set_(shown_);
  return true;
}

}  // namespace engine
