// The level designer's tools over the content files: the names, children and transforms of object templates,
// pictures of them, a step through an atlas's sprites, and the level lists' times and tiles.
// Usage: tilebasket-author [--content DIR] COMMAND ...   (tilebasket-author --help lists the commands)
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/level_tables.h"
#include "authoring/pictures.h"
#include "authoring/sprite_steps.h"
#include "authoring/template_files.h"

namespace {

using authoring::TemplateFile;

// Filled by the command line parser and read by the command functions. The subcommands share one
// set, so a field can serve two of them: text holds the list of seconds for level-times and the
// file path for import-levels.
struct Arguments {
  std::string content = "content";
  std::vector<std::string> templates;
  std::string folder;
  float seconds = 0.5f;
  std::string size = "540x720";
  std::string atlas;
  int index = 0;
  std::string direction;
  bool daily = false;
  int first = 1;
  std::string text;
};

void ListNames(const Arguments& args) {
  // The whole list is loaded before the loop starts, so a template that cannot be read throws
  // before the first name is printed.
  for (const TemplateFile& file : authoring::LoadTemplates(args.content, args.templates)) {
    std::printf("%s\n", file.ObjectName().c_str());
  }
  // On the error stream, so that the names alone go down a pipe to the clipboard.
  std::fprintf(stderr, "DoneCopy\n");
}

void ListChildless(const Arguments& args) {
  for (const TemplateFile& file : authoring::LoadTemplates(args.content, args.templates)) {
    // Prints the template name as it was given, such as level/item, where ListNames prints the
    // object name.
    if (!file.HasChild()) std::printf("%s\n", file.Name().c_str());
  }
}

template <typename Edit>
void EditTemplates(const Arguments& args, Edit edit, const char* done) {
  // Loading comes before the first edit, so a template that cannot be read stops the command with
  // no file changed. Saving goes one by one: if a save throws, the templates before it stay
  // changed.
  for (TemplateFile& file : authoring::LoadTemplates(args.content, args.templates)) {
    // Both edits passed in work on the first child, so a template without one is skipped and its
    // file is not rewritten.
    if (!file.HasChild()) continue;
    edit(file);
    file.Save();
  }
  std::printf("%s\n", done);
}

int Pictures(const Arguments& args) {
  glm::ivec2 size{};
  // sscanf gives the number of fields it filled: "540x720" fills 2 and "540" fills 1. Zero and
  // negative numbers parse as well, so they are tested separately.
  if (std::sscanf(args.size.c_str(), "%dx%d", &size.x, &size.y) != 2 || size.x <= 0 || size.y <= 0) {
    throw std::runtime_error("--size " + args.size + " is no WIDTHxHEIGHT");
  }
  return authoring::TakePictures(args.content, args.folder, args.templates, args.seconds, size);
}

void StepSprite(const Arguments& args) {
  std::vector<std::string> sprites = authoring::AtlasSprites(args.content, args.atlas);
  // A word other than next counts as previous; the parser lets just those two through. An atlas
  // without sprites makes StepIndex throw before the list is indexed below.
  const int index =
      authoring::StepIndex(args.index, args.direction == "next" ? 1 : -1, static_cast<int>(sprites.size()));
  // The index is printed along with the name so that it can be passed back in for the next step.
  std::printf("%d %s\n", index, sprites[index].c_str());
}

void LevelTimes(const Arguments& args) {
  authoring::LevelTable table = authoring::LevelTable::Load(args.content, args.daily);
  // Throws if the list runs past the last level. Save is then skipped, so the levels already set
  // in memory do not reach the file.
  table.SetTimes(args.first, authoring::ParseNumbers(args.text));
  table.Save();
  std::printf("Done Import Level\n");
}

void ImportLevels(const Arguments& args) {
  std::ifstream in(args.text);
  if (!in) throw std::runtime_error(args.text + ": no such file");
  std::stringstream text;
  text << in.rdbuf();
  authoring::LevelTable table = authoring::LevelTable::Load(args.content, args.daily);
  // A malformed line throws before Save, so the good lines above it are not written either.
  table.Import(text.str());
  table.Save();
  std::printf("Done Import Level\n");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("The level designer's tools over the content files");
  Arguments args;
  cli.add_option("--content", args.content, "The content folder to work on (default: content)");
  // Exactly one command must be given, so one branch of the chain at the end of main runs.
  cli.require_subcommand(1);
  // Shared by the commands that take templates. It takes one name or more, and at least one is
  // required.
  auto templates = [&](CLI::App* command) {
    command->add_option("templates", args.templates, "Template names, as level/item")->required();
  };
  CLI::App* names = cli.add_subcommand("names", "Prints each template's object name, one a line");
  templates(names);
  CLI::App* childless = cli.add_subcommand("childless", "Prints the templates that have no child");
  templates(childless);
  CLI::App* nameModels = cli.add_subcommand("name-models", "Gives each template's first child the template's name");
  templates(nameModels);
  CLI::App* reset = cli.add_subcommand(
      "reset-transforms", "Puts each template at the origin, its first child at the origin, unturned, at scale 1");
  templates(reset);
  CLI::App* pictures = cli.add_subcommand("pictures", "Takes a picture of each template into the picture folder");
  // Positionals fill in the order they are added, so the folder has to come before the open-ended
  // template list: "pictures out level/a level/b" gives the folder out and two templates.
  pictures->add_option("folder", args.folder, "The picture folder")->required();
  templates(pictures);
  pictures->add_option("--seconds", args.seconds, "Game time each template shows before its picture (0.5)");
  pictures->add_option("--size", args.size, "Picture size WIDTHxHEIGHT (540x720)");
  CLI::App* sprite = cli.add_subcommand("sprite", "The next or previous sprite of an atlas, wrapping at both ends");
  sprite->add_option("atlas", args.atlas, "The atlas, as tiles")->required();
  sprite->add_option("index", args.index, "The sprite's index now")->required();
  sprite->add_option("direction", args.direction, "next or previous")
      ->required()
      ->check(CLI::IsMember({"next", "previous"}));
  CLI::App* times = cli.add_subcommand("level-times", "Sets the levels' times from a list of seconds");
  times->add_option("seconds", args.text, "Seconds, one a level, separated by commas or blanks")->required();
  // With --from 5 and the seconds "60,90", level 5 gets 60 and level 6 gets 90.
  times->add_option("--from", args.first, "The first level (or day) the list starts at (1)");
  times->add_flag("--daily", args.daily, "The daily puzzles, by day");
  CLI::App* import =
      cli.add_subcommand("import-levels", "Replaces or adds levels from lines KEY: SECONDS | TILE*AMOUNT ...");
  import->add_option("file", args.text, "The text file of levels")->required();
  import->add_flag("--daily", args.daily, "The daily puzzles, by day");
  // On a parse error or --help this macro returns from main with the parser's exit code, so no
  // command runs.
  CLI11_PARSE(cli, argc, argv);
  try {
    // A subcommand converts to true if it was given on the command line.
    if (*names) ListNames(args);
    if (*childless) ListChildless(args);
    if (*nameModels) EditTemplates(args, [](TemplateFile& file) { file.NameFirstChild(); }, "Done Change Name");
    if (*reset) EditTemplates(args, [](TemplateFile& file) { file.ResetTransforms(); }, "Done Reset Transform");
    // Returns directly because failed templates are counted inside and come back as the exit code,
    // not as an exception.
    if (*pictures) return Pictures(args);
    if (*sprite) StepSprite(args);
    if (*times) LevelTimes(args);
    if (*import) ImportLevels(args);
  } catch (const std::exception& error) {
    // What a command throws ends here as one message on the error stream and exit code 1.
    std::fprintf(stderr, "tilebasket-author: %s\n", error.what());
    return 1;
  }
  return 0;
}
