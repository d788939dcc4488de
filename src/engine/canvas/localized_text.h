#pragma once

#include <map>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/scene/component.h"

namespace engine {

// A localisation term as a field: once the terms are loaded, a content file naming an unknown one fails to load.
struct TermName {
  std::string term;
  bool operator==(const TermName&) const = default;
};

template <>
struct FieldCodec<TermName> {
  static void Read(const Value& value, TermName& out, LoadContext& context);
  static Value Write(const TermName& in, SaveContext&) { return Value(in.term); }
};

// Shows a term, in the current language and with its parameters filled in, in the Text beside it, and follows
// every change of language.
class LocalizedText : public Component {
 public:
  static void Reflect(TypeInfo<LocalizedText>& type);

  void OnEnable() override;
  void OnDisable() override;
  void SetTerm(std::string term);
  void SetParameter(std::string name, std::string value);
  void Refresh();

  TermName term;
  std::map<std::string, std::string> parameters;
};

}  // namespace engine
