#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace orvix {

// The designer lists' look-ups: the first record, in list order, of that id or that exact name; null when none.
template <typename D>
std::shared_ptr<D> FirstWithId(const std::vector<std::shared_ptr<D>>& list, int id) {
  for (const auto& entry : list) {
    if (entry && entry->id == id) return entry;
  }
  return nullptr;
}

template <typename D>
std::shared_ptr<D> FirstNamed(const std::vector<std::shared_ptr<D>>& list, std::string_view name) {
  for (const auto& entry : list) {
    if (entry && entry->name == name) return entry;
  }
  return nullptr;
}

}  // namespace orvix
