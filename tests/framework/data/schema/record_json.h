#pragma once

#include <memory>
#include <string>

#include "engine/core/load_context.h"
#include "engine/core/reflection.h"
#include "engine/core/value.h"

namespace testing_support {

// A registered record read from JSON text, as content or a save file gives it.
template <typename T>
std::shared_ptr<T> ReadRecord(const std::string& json) {
  auto record = std::make_shared<T>();
  engine::LoadContext context("test record");
  engine::types::Of<T>()->LoadFields(record.get(), engine::ParseJson(json), context);
  return record;
}

template <typename T>
engine::Value WriteRecord(const T& record) {
  engine::SaveContext context;
  return engine::types::Of<T>()->SaveFields(&record, context);
}

}  // namespace testing_support
