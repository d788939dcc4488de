#include "engine/locale/term_table.h"

namespace engine {

TermTable TermTable::Read(const Value& json, LoadContext& context) {
  if (!json.IsObject()) context.Fail("expected an object of texts by term");
  TermTable table;
  for (const auto& [term, text] : json.AsObject()) {
    LoadScope scope(context, term);
    if (!text.IsString()) context.Fail("expected a text, not " + std::string(Value::KindName(text.GetKind())));
    if (!table.texts_.emplace(term, text.AsString()).second) context.Fail("the term is given twice");
  }
  return table;
}

const std::string* TermTable::Find(std::string_view term) const {
  auto found = texts_.find(term);
  return found == texts_.end() || found->second.empty() ? nullptr : &found->second;
}

}  // namespace engine
