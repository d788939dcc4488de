#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

// Text typed over other text, one code point at a time.
class TextTween : public TweenCore {
 public:
  TextTween(std::function<void(const std::string&)> set, std::string from, std::string to);

 protected:
  bool Apply(float eased, int loopIndex, bool continuous) override;
  float Distance() const override { return static_cast<float>(toStarts_.size()); }

 private:
  std::function<void(const std::string&)> set_;
  std::string from_;
  std::string to_;
  std::vector<std::size_t> fromStarts_;  // byte offset of each code point
  std::vector<std::size_t> toStarts_;
  std::string shown_;
  bool anyShown_ = false;
};

}  // namespace engine
