// Builds one texture atlas from its description: rasterises the SVG files and emoji it lists, packs them and
// writes NAME.png and NAME.json.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "atlas_builder.h"
#include "atlas_description.h"
#include "atlas_writer.h"

namespace {

std::string EscapeForDepfile(const std::filesystem::path& path) {
  std::string escaped;
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == ' ' || c == '#' || c == '\\') escaped += '\\';
    if (c == '$') escaped += '$';
    escaped += c;
  }
  return escaped;
}

// Lets the build re-run this atlas when the description or any file it names changes.
void WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& output,
                  const std::filesystem::path& description, const content::AtlasDescription& atlas,
                  const std::filesystem::path& emojiFont) {
  std::ofstream stream(depfile);
  stream << EscapeForDepfile(output) << ":";
  stream << " \\\n  " << EscapeForDepfile(description);
  bool emoji = false;
  for (const content::SpriteSource& sprite : atlas.sprites) {
    if (!sprite.svg.empty()) stream << " \\\n  " << EscapeForDepfile(sprite.svg);
    emoji = emoji || !sprite.emoji.empty();
  }
  // The font is listed once, and only if some sprite is an emoji, so a changed font does not
  // rebuild an atlas of SVGs alone.
  if (emoji) stream << " \\\n  " << EscapeForDepfile(emojiFont);
  stream << '\n';
  if (!stream.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", depfile.string()));
}

}  // namespace

// Runs reading, building and writing in turn. Any exception from them ends as one line on stderr
// and exit code 1, which tells the build that the step failed.
int main(int argc, char** argv) {
  CLI::App app("Builds a texture atlas from an atlas description.");
  std::filesystem::path description;
  std::filesystem::path artRoot;
  std::filesystem::path output;
  std::filesystem::path depfile;
  content::BuildOptions options;
  options.emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  app.add_option("description", description, "the atlas description (JSON)")->required();
  app.add_option("--art", artRoot, "folder the description's SVG paths start from")->required();
  app.add_option("--out", output, "folder for NAME.png and NAME.json")->required();
  app.add_option("--density", options.density, "atlas pixels a design unit");
  app.add_option("--emoji-font", options.emojiFont, "colour emoji font");
  app.add_option("--max-side", options.maxSide, "largest atlas width or height in pixels");
  app.add_option("--depfile", depfile, "write the files the atlas was made from, for the build");
  // This macro returns from main itself, on bad arguments and also after printing --help.
  CLI11_PARSE(app, argc, argv);

  try {
    const content::AtlasDescription atlas = content::ReadAtlasDescription(description, artRoot);
    content::WriteAtlas(content::BuildAtlas(atlas, options), output);
    // Comes last, so a failed atlas gets no new depfile. The rule's target is the JSON index,
    // whose name the build can foresee because ReadAtlasDescription insists that the atlas is
    // named like its description.
    if (!depfile.empty()) WriteDepfile(depfile, output / (atlas.name + ".json"), description, atlas, options.emojiFont);
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
