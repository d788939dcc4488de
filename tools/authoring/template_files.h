#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace authoring {

// One object template of the content folder, read from and written back to templates/NAME.json. Its first child is
// the first of its own "children" (the ones an included template brings are not counted).
class TemplateFile {
 public:
  // Throws with the file's path when it is missing or no JSON object.
  static TemplateFile Load(const std::filesystem::path& content, const std::string& name);
  void Save() const;

  const std::string& Name() const { return name_; }
  // The object name it gives, else the last part of its template name.
  std::string ObjectName() const;
  bool HasChild() const;
  // The first child takes the template's object name.
  void NameFirstChild();
  // The template at the origin; its first child at the origin, unturned and at scale 1.
  void ResetTransforms();

  engine::Value json;

 private:
  engine::Value* FirstChild();
  const engine::Value* FirstChild() const;

  std::filesystem::path path_;
  std::string name_;
};

// JSON as the content files write it: a container that fits on one line of `width`, or lies `flatDepth` or more
// levels deep, stays on one line; the others break one member a line, indented by two.
std::string CompactJson(const engine::Value& value, int width = 120, int flatDepth = 1000);

// Reads a JSON file, throwing with its path.
engine::Value ReadJsonFile(const std::filesystem::path& path);

std::vector<TemplateFile> LoadTemplates(const std::filesystem::path& content, const std::vector<std::string>& names);

}  // namespace authoring
