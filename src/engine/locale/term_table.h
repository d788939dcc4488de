#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/load_context.h"

namespace engine {

// The texts of one language by term, from a term file: {"TXT_HELLO": "Hello {NAME}!"}.
class TermTable {
 public:
  // Throws LoadError naming the term whose value is not a text.
  static TermTable Read(const Value& json, LoadContext& context);

  // Null when the language has no text for the term, or an empty one.
  const std::string* Find(std::string_view term) const;
  const std::map<std::string, std::string, std::less<>>& Texts() const { return texts_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
