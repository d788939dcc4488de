#pragma once

#include <memory>
#include <vector>

#include "framework/data/base_data.h"
#include "framework/data/schema/cloneable.h"

namespace orvix {

// A copy of a designer record under a new id; null stays null.
template <typename T>
std::shared_ptr<T> CloneRecord(const std::shared_ptr<T>& record) {
  if (!record) return nullptr;
  return std::static_pointer_cast<T>(record->Clone());
}

template <typename T>
std::vector<std::shared_ptr<T>> CloneRecords(const std::vector<std::shared_ptr<T>>& records) {
  std::vector<std::shared_ptr<T>> copies;
  copies.reserve(records.size());
  for (const auto& record : records) copies.push_back(CloneRecord(record));
  return copies;
}

}  // namespace orvix
