/*
 * Reads the list of languages strictly from JSON: unknown fields, empty texts, repeated codes and
 * a fallback outside the list all fail the load. Each LoadScope adds a step to the place that an
 * error names and removes it at the end of its block, so where a scope opens decides what the
 * message points at.
 */
#include "engine/locale/language_list.h"

#include <algorithm>

namespace engine {
namespace {

// The result refers into the JSON object, which must outlive it. A missing key is reported at the
// object, a wrong value at the key itself.
const std::string& ReadText(const Value& object, std::string_view key, LoadContext& context) {
  const Value* value = object.Find(key);
  if (!value) context.Fail("missing \"" + std::string(key) + "\"");
  LoadScope scope(context, std::string(key));
  if (!value->IsString() || value->AsString().empty()) context.Fail("expected a text that is not empty");
  return value->AsString();
}

void RejectUnknownKeys(const Value& object, std::initializer_list<std::string_view> known, LoadContext& context) {
  for (const auto& [key, value] : object.AsObject()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      LoadScope scope(context, key);
      context.Fail("unknown field");
    }
  }
}

Language ReadLanguage(const Value& json, LoadContext& context) {
  if (!json.IsObject()) context.Fail("expected an object with a code and a name");
  RejectUnknownKeys(json, {"code", "name"}, context);
  return {ReadText(json, "code", context), ReadText(json, "name", context)};
}

}  // namespace

// The pointer stays valid only while the vector is unchanged.
const Language* LanguageList::Find(std::string_view code) const {
  for (const Language& language : languages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

LanguageList LanguageList::Read(const Value& json, LoadContext& context) {
  if (!json.IsObject()) context.Fail("expected an object");
  RejectUnknownKeys(json, {"fallback", "languages"}, context);
  LanguageList list;
  const Value* languages = json.Find("languages");
  if (!languages) context.Fail("missing \"languages\"");
  {
    LoadScope scope(context, "languages");
    if (!languages->IsArray() || languages->Size() == 0) context.Fail("expected a list of languages");
    for (std::size_t i = 0; i < languages->Size(); ++i) {
      LoadScope item(context, i);
      Language language = ReadLanguage((*languages)[i], context);
      // Looks only at the entries before this one, so the error names the second occurrence.
      if (list.Find(language.code)) context.Fail("\"" + language.code + "\" is listed twice");
      list.languages.push_back(std::move(language));
    }
  }
  list.fallback = ReadText(json, "fallback", context);
  // Needs the finished list, so it comes after the loop.
  if (!list.Find(list.fallback)) {
    LoadScope scope(context, "fallback");
    context.Fail("\"" + list.fallback + "\" is not among the languages");
  }
  return list;
}

}  // namespace engine
