/*
 * Reads JSON files, edits the names and transforms in object templates, and writes JSON in the
 * layout of the content files. A TemplateFile keeps its path and parsed document from Load; edits
 * change the document in memory and Save writes it out. CompactJson leaves the layout to Write,
 * which takes the one-line form from Flat and breaks a container up when that is too wide.
 */
#include "authoring/template_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/safe_file.h"

namespace authoring {
namespace {

// Limits handed down unchanged through Write's recursion.
struct Layout {
  int width;
  int flatDepth;
};

// One line, a blank after each comma and colon, as the files are written by hand.
std::string Flat(const engine::Value& value) {
  if (value.IsArray()) {
    std::string out = "[";
    // Before the first item out holds just the bracket, so its size tells when a comma is due.
    for (const engine::Value& item : value.AsArray()) out += (out.size() > 1 ? ", " : "") + Flat(item);
    return out + "]";
  }
  if (value.IsObject()) {
    std::string out = "{";
    for (const auto& [key, member] : value.AsObject()) {
      out += (out.size() > 1 ? ", " : "") + engine::ToJson(engine::Value(key)) + ": " + Flat(member);
    }
    return out + "}";
  }
  return engine::ToJson(value);
}

void Write(const engine::Value& value, int depth, Layout layout, std::string& out) {
  const int indent = 2 * depth;
  std::string flat = Flat(value);
  const bool container = value.IsArray() || value.IsObject();
  // At depth 2 a width of 120 leaves 116 characters for the value; a key in front is not counted.
  // With flatDepth 2 the root is depth 0, a list in it depth 1 and the list's records depth 2, so
  // a record stays on one line however long it is.
  if (!container || depth >= layout.flatDepth || static_cast<int>(flat.size()) + indent <= layout.width) {
    out += flat;
    return;
  }
  const std::string inner(indent + 2, ' ');
  out += value.IsArray() ? "[\n" : "{\n";
  bool first = true;
  // The comma goes in ahead of a member, so none follows the last.
  auto next = [&] {
    if (!first) out += ",\n";
    first = false;
    out += inner;
  };
  if (value.IsArray()) {
    for (const engine::Value& item : value.AsArray()) {
      next();
      Write(item, depth + 1, layout, out);
    }
  } else {
    for (const auto& [key, member] : value.AsObject()) {
      next();
      out += engine::ToJson(engine::Value(key)) + ": ";
      Write(member, depth + 1, layout, out);
    }
  }
  out += "\n" + std::string(indent, ' ') + (value.IsArray() ? "]" : "}");
}

}  // namespace

std::string CompactJson(const engine::Value& value, int width, int flatDepth) {
  std::string out;
  Write(value, 0, {width, flatDepth}, out);
  return out + "\n";
}

engine::Value ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": no such file");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return engine::ParseJson(text.str());
  } catch (const std::exception& error) {
    // The parser sees just the text, so the path is added here.
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

TemplateFile TemplateFile::Load(const std::filesystem::path& content, const std::string& name) {
  TemplateFile file;
  file.name_ = name;
  file.path_ = content / "templates" / (name + ".json");
  file.json = ReadJsonFile(file.path_);
  if (!file.json.IsObject()) throw std::runtime_error(file.path_.string() + ": not a JSON object");
  return file;
}

void TemplateFile::Save() const { engine::ReplaceFileSafely(path_, CompactJson(json)); }

std::string TemplateFile::ObjectName() const {
  if (const engine::Value* name = json.Find("name"); name && name->IsString()) return name->AsString();
  // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept;
  // level/item gives item.
  return name_.substr(name_.find_last_of('/') + 1);
}

const engine::Value* TemplateFile::FirstChild() const {
  const engine::Value* children = json.Find("children");
  if (!children || !children->IsArray() || children->AsArray().empty()) return nullptr;
  return &children->AsArray().front();
}

engine::Value* TemplateFile::FirstChild() {
  // The const version does the search; casting const away is allowed because this object is not
  // const.
  return const_cast<engine::Value*>(static_cast<const TemplateFile&>(*this).FirstChild());
}

bool TemplateFile::HasChild() const { return FirstChild() != nullptr; }

void TemplateFile::NameFirstChild() {
  if (engine::Value* child = FirstChild()) (*child)["name"] = ObjectName();
}

void TemplateFile::ResetTransforms() {
  engine::Value* child = FirstChild();
  if (!child) return;
  // Removing a field brings back its default place, turn or scale. The template itself loses its
  // position but keeps its rotation and scale.
  json.Erase("position");
  for (const char* key : {"position", "rotation", "scale"}) child->Erase(key);
}

// Throws at the first template that cannot be read, so callers get the full list, in the order of
// the names, or nothing.
std::vector<TemplateFile> LoadTemplates(const std::filesystem::path& content, const std::vector<std::string>& names) {
  std::vector<TemplateFile> files;
  for (const std::string& name : names) files.push_back(TemplateFile::Load(content, name));
  return files;
}

}  // namespace authoring
