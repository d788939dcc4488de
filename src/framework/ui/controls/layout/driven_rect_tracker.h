#pragma once

#include <cstdint>

namespace orvix {

// Properties of a rectangle that a layout component sets, so that nothing else should.
enum class DrivenRectProperty : std::uint32_t {
  AnchorMin = 1u << 0,
  AnchorMax = 1u << 1,
  AnchoredPosition = 1u << 2,
  SizeDeltaX = 1u << 3,
  SizeDeltaY = 1u << 4,
};

// Which properties of its rectangle a layout component drives at the moment.
class DrivenRectTracker {
 public:
  void Clear() { driven_ = 0; }
  void Add(DrivenRectProperty property) { driven_ |= static_cast<std::uint32_t>(property); }
  bool Drives(DrivenRectProperty property) const { return (driven_ & static_cast<std::uint32_t>(property)) != 0; }
  bool Empty() const { return driven_ == 0; }

 private:
  std::uint32_t driven_ = 0;
};

}  // namespace orvix
