#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class RecyclingList;

// Fills a recycling list from content: the given texts, then as many numbered rows as `rows` asks beyond them
// ("{n}" in `rowFormat` becomes the row's number from 1). Each holder shows its text in the Text at `textPath`.
class TextListSource : public Component {
 public:
  static void Reflect(TypeInfo<TextListSource>& type);

  void Start() override;
  std::string TextOf(int index) const;
  int Count() const;

  Handle<RecyclingList> list;
  std::vector<std::string> texts;
  int rows = 0;
  std::string rowFormat = "Row {n}";
  std::string textPath = "Label";
};

}  // namespace engine
