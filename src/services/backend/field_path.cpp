/*
 * Writes one member of nested maps by its dotted path and compares paths as plain text.
 */
#include "services/backend/field_path.h"

#include <stdexcept>

namespace services {

void SetFieldPath(engine::Value& fields, std::string_view path, engine::Value value) {
  engine::Value* node = &fields;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = path.find('.', start);
    std::string name(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (name.empty()) throw std::invalid_argument("invalid field path \"" + std::string(path) + "\"");
    if (!node->IsObject()) *node = engine::Value::MakeObject();
    // The last part takes the value: for "a.b" the first pass steps into a, the second sets b
    // there.
    if (dot == std::string_view::npos) {
      (*node)[name] = std::move(value);
      return;
    }
    node = &(*node)[name];
    start = dot + 1;
  }
}

bool IsBeneath(std::string_view path, std::string_view parent) {
  // The dot check keeps "ab" from counting as beneath "a"; the size check comes first so the index
  // is in range.
  return path.size() > parent.size() && path.starts_with(parent) && path[parent.size()] == '.';
}

}  // namespace services
