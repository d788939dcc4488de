// Lays out a reward popup from the shared look's templates over the built atlases, draws it offscreen at each
// window size given and writes PREFIX-WIDTHxHEIGHT.png, to look at the canvas's drawing: sprites, nine-slices,
// fills, masks and lettering.
// Usage: canvas_preview PREFIX [WIDTHxHEIGHT ...]   (default 540x960 1080x1920)
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_loaders.h"
#include "engine/assets/content_files.h"
#include "engine/assets/content_roots.h"
#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas_render/canvas_painter.h"
#include "engine/canvas_render/canvas_text_metrics.h"
#include "engine/core/load_context.h"
#include "engine/device/program_folder.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/screen_area.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using engine::SceneObject;

// Reads only the leading digits, so "540px" gives 540; text with none, or a number too large for
// int, leaves 0.
int ParseInt(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Both anchors and the pivot sit at the middle, so the position is an offset from the parent's
// centre and the size is absolute. The object must already have a RectTransform, since the lookup
// is dereferenced unchecked.
SceneObject& Place(SceneObject& object, glm::vec2 position, glm::vec2 size) {
  object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  return object;
}

SceneObject& AddImage(SceneObject& parent, std::string name, std::string sprite, glm::vec2 position, glm::vec2 size,
                      engine::ImageType type = engine::ImageType::Simple) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.AddComponent<engine::RectTransform>();
  auto& image = child.AddComponent<engine::Image>();
  image.SetSprite(std::move(sprite));
  image.imageType = type;
  // A plain sprite keeps its proportions inside the given size, while a sliced one must be free to
  // stretch to the whole rectangle.
  image.preserveAspect = type == engine::ImageType::Simple;
  return Place(child, position, size);
}

// A path that the template lacks is skipped silently, but an object found there must carry a Text
// component.
void SetLabel(SceneObject& root, std::string_view path, std::string text) {
  if (SceneObject* label = root.Find(path)) label->GetComponent<engine::Text>()->SetText(std::move(text));
}

// A tan well with an icon and a count under it.
void AddReward(SceneObject& body, std::string name, std::string icon, std::string count, float x) {
  // The pieces are placed around the well's centre: the icon spans 25 ± 42, so -17 to 67, and the
  // count -50 ± 28, so -78 to -22. That leaves 5 units between them, and both fit the well's half
  // height of 85.
  SceneObject& well = AddImage(body, name, "panel_box", {x, 70}, {180, 170}, engine::ImageType::Sliced);
  well.GetComponent<engine::Image>()->color = {0.95f, 0.87f, 0.72f, 1};
  AddImage(well, "Icon", std::move(icon), {0, 25}, {84, 84});
  SceneObject& label = well.AddChild("Count");
  label.AddComponent<engine::RectTransform>();
  Place(label, {0, -50}, {160, 56});
  auto& text = label.AddComponent<engine::Text>();
  text.SetText(std::move(count));
  text.SetFontSize(44);
  text.SetAlignment(engine::Alignment::MiddleCenter);
  text.color = {0.55f, 0.34f, 0.16f, 1};
}

void BuildPopup() {
  SceneObject& canvas = engine::scene::Instantiate("ui/canvas");
  auto& backdrop = canvas.AddChild("Game");
  // Anchors at opposite corners with a zero size make the backdrop follow its parent's whole area,
  // whatever the window size.
  backdrop.AddComponent<engine::RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  backdrop.AddComponent<engine::Image>().color = {0.25f, 0.42f, 0.86f, 1};

  SceneObject& popup = engine::scene::Instantiate("ui/popup_frame", &canvas);
  SetLabel(popup, "Panel/Title/Label", "Level Complete!");
  // The popup template has to contain Panel/Body: unlike a missing label, a missing body is not
  // tolerated here.
  SceneObject& body = *popup.Find("Panel/Body");
  AddImage(body, "StarLeft", "icon_star", {-165, 235}, {120, 120});
  AddImage(body, "StarMiddle", "icon_star", {0, 255}, {150, 150});
  AddImage(body, "StarRight", "icon_star", {165, 235}, {120, 120});
  // Wells 180 wide centred at -110 and 110 end at -20 and 20, which leaves a gap of 40.
  AddReward(body, "Stars", "icon_star", "x46", -110);
  AddReward(body, "Coins", "icon_coin", "x20", 110);

  SceneObject& bar = engine::scene::Instantiate("ui/bar", &body);
  Place(bar, {0, -80}, {420, 46});
  SetLabel(bar, "Label", "5/10");

  SceneObject& claimMore = engine::scene::Instantiate("ui/button", &body);
  // This button covers -280 to 20 and the blue one 45 to 275, so changing either width or position
  // uses up the 25 units between them.
  Place(claimMore, {-130, -215}, {300, 110});
  SetLabel(claimMore, "Label", "Claim x5");
  SceneObject& claim = engine::scene::Instantiate("ui/button_blue", &body);
  Place(claim, {160, -215}, {230, 110});
  SetLabel(claim, "Label", "Claim");
}

// Each size gets its own window, renderer and painter, while the text layouts are shared between
// sizes. Locals are destroyed in reverse order, so the painter and renderer go before the window
// they draw with.
bool Draw(const std::string& prefix, glm::ivec2 size, const std::shared_ptr<engine::TextLayoutCache>& layouts) {
  auto window = engine::Window::Open({.size = size, .offscreen = true, .vsync = false});
  engine::Renderer renderer;
  engine::CanvasPainter painter(renderer, layouts);
  // The world outlives this call, so without the reset the popup of the previous size would still
  // be in it. The screen area is set before the popup is built and the frames run, so that they
  // see this size.
  engine::World::Get().Reset();
  engine::SetScreenArea(window->DrawableSize());
  BuildPopup();
  // The frames advance the scene by 0.05 seconds in all before its draw list is taken.
  for (int i = 0; i < 3; ++i) engine::frame::Run(1.0 / 60.0);

  engine::CanvasDrawList list;
  engine::CanvasSystem::Get().BuildDrawList(list);
  engine::Frame frame;
  frame.viewportSize = window->DrawableSize();
  frame.barColor = {0.08f, 0.12f, 0.3f, 1};
  painter.Paint(list, frame);
  renderer.Render(frame);
  std::string path = prefix + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
  engine::WritePngFile(path, renderer.ReadPixels());
  std::printf("%s: %d canvas batches, %d glyph uploads\n", path.c_str(), renderer.Stats().canvasBatches,
              painter.GlyphUploadCount());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string_view(argv[1]).starts_with("-")) {
    std::fprintf(stderr, "usage: canvas_preview PREFIX [WIDTHxHEIGHT ...]\n");
    return 2;
  }
  std::vector<glm::ivec2> sizes;
  // The sizes are all split before anything is drawn, so an argument without an x ends the program
  // with code 2 and no picture written. "1080x1920" splits at index 4 into 1080 and 1920.
  for (int i = 2; i < argc; ++i) {
    std::string_view text = argv[i];
    std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
      std::fprintf(stderr, "canvas_preview: %s is no WIDTHxHEIGHT\n", argv[i]);
      return 2;
    }
    sizes.emplace_back(ParseInt(text.substr(0, x)), ParseInt(text.substr(x + 1)));
  }
  if (sizes.empty()) sizes = {{540, 960}, {1080, 1920}};
  try {
    // The content roots, loaders and engine types are set up before the shared content is loaded,
    // and all of it before the first popup is instantiated from its templates.
    engine::content::SetRoots(engine::content::StandardRoots(engine::ProgramFolder()));
    engine::assets::RegisterStandardLoaders();
    engine::RegisterEngineTypes();
    engine::LoadSharedContent();
    std::shared_ptr<engine::TextLayoutCache> layouts = engine::InstallTextMetrics();
    for (glm::ivec2 size : sizes) Draw(argv[1], size, layouts);
    engine::frame::ResetProcessState();
  } catch (const std::exception& error) {
    // An exception at one size also ends the sizes after it; pictures already written stay on
    // disk.
    std::fprintf(stderr, "canvas_preview: %s\n", error.what());
    return 1;
  }
  return 0;
}
