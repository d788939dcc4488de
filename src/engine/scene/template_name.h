#pragma once

#include <string>

#include "engine/core/field_codec.h"

namespace engine {

// A scene-object template named as a field ("ui/button" for templates/ui/button.json): a content file naming a
// template that does not exist fails to load.
struct TemplateName {
  std::string name;

  bool operator==(const TemplateName&) const = default;
};

bool TemplateExists(std::string_view name);

template <>
struct FieldCodec<TemplateName> {
  static void Read(const Value& value, TemplateName& out, LoadContext& context) {
    FieldCodec<std::string>::Read(value, out.name, context);
    if (!out.name.empty() && !TemplateExists(out.name)) context.Fail("no template \"" + out.name + "\"");
  }
  static Value Write(const TemplateName& in, SaveContext&) { return Value(in.name); }
};

}  // namespace engine
