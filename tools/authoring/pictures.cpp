/*
 * Starts the engine and the game's types without a game scene and photographs templates one after
 * another through an offscreen window. TakePictures sets up the process, opens the Camera and
 * builds the stage; then each template is instantiated, run for a while, snapped and destroyed.
 * The templates share one world, so an object left over from one would show in the next picture. A
 * template that throws is reported and counted, and the loop goes on.
 */
#include "authoring/pictures.h"

#include <cstdio>

#include "authoring/template_files.h"
#include "engine/assets/asset_loaders.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/content_files.h"
#include "engine/assets/content_roots.h"
#include "engine/device/data_directory.h"
#include "engine/device/program_folder.h"
#include "engine/device/window.h"
#include "engine/locale/localization.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/frame_drawer.h"
#include "engine/runtime/screen_area.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/scene_render/scene_camera.h"
#include "engine/scene_render/scene_light.h"
#include "framework/framework_types.h"
#include "game/game_types.h"

namespace authoring {
namespace {

// A fixed step instead of the clock, so a given time takes the same number of frames on a fast or
// a slow machine.
constexpr double kFrameSeconds = 1.0 / 60.0;

void BuildStage() {
  engine::SceneObject& camera = engine::World::Get().CreateObject("Camera");
  // 20 units up and turned 90 degrees, the camera looks straight down at the origin, where
  // templates are placed.
  camera.SetPosition({0, 20, 0});
  camera.SetLocalEulerAngles({90, 0, 0});
  auto& lens = camera.AddComponent<engine::SceneCamera>();
  // Without perspective, a part's size in the picture does not depend on its height.
  lens.orthographic = true;
  lens.orthographicSize = 3;
  lens.background = {0.25f, 0.42f, 0.86f, 1};
  engine::SceneObject& sun = engine::World::Get().CreateObject("Sun");
  sun.SetLocalEulerAngles({60, 150, 0});
  sun.AddComponent<engine::SceneLight>();
}

void RunFor(float seconds) {
  // The test for run == 0 makes sure of one frame even for 0 seconds, which the calls with 0 below
  // rely on. Half a second takes about 30 frames.
  for (double run = 0; run < seconds || run == 0; run += kFrameSeconds) engine::frame::Run(kFrameSeconds);
}

// Owns the window and the drawer. The window is declared first, so it opens before the drawer is
// built and closes after the drawer is gone.
class Camera {
 public:
  explicit Camera(glm::ivec2 size)
      : window_(engine::Window::Open({.size = size, .resizable = false, .offscreen = true, .vsync = false})) {
    engine::SetScreenArea(window_->DrawableSize());
  }
  void Snap(const std::filesystem::path& path) {
    drawer_.Draw(window_->DrawableSize());
    engine::WritePngFile(path.string(), drawer_.ReadPixels());
  }

 private:
  std::unique_ptr<engine::Window> window_;
  engine::FrameDrawer drawer_;
};

}  // namespace

int TakePictures(const std::filesystem::path& content, const std::filesystem::path& folder,
                 const std::vector<std::string>& templates, float seconds, glm::ivec2 size) {
  // The game's classes and shared content over the content folder, with no scene and no player of its own.
  engine::SetDataDirectory(std::filesystem::temp_directory_path() / "tilebasket-pictures");
  engine::content::SetRoots(engine::content::StandardRoots(engine::ProgramFolder(), {content}));
  engine::assets::RegisterStandardLoaders();
  engine::RegisterEngineTypes();
  orvix::RegisterFrameworkTypes();
  game::RegisterGameTypes();
  engine::Localization::Get().Load();
  engine::LoadSharedContent();
  std::filesystem::create_directories(folder);
  int failures = 0;
  {
    // The enclosing block ends the camera's life, and closes its window, before ResetProcessState
    // runs.
    Camera camera(size);
    BuildStage();
    RunFor(0);
    camera.Snap(folder / "test.png");
    for (const std::string& name : templates) {
      try {
        // Read first for the picture's file name; a missing or malformed template throws here,
        // before an object exists.
        const std::string objectName = TemplateFile::Load(content, name).ObjectName();
        engine::SceneObject& object = engine::scene::Instantiate(name);
        RunFor(seconds);
        camera.Snap(folder / (objectName + ".png"));
        object.Destroy();
        // One more frame after Destroy, so that the object is gone before the next template comes
        // in.
        RunFor(0);
        std::printf("Done Take Picture of %s\n", objectName.c_str());
      } catch (const std::exception& error) {
        std::fprintf(stderr, "pictures: %s: %s\n", name.c_str(), error.what());
        ++failures;
      }
    }
  }
  std::printf("Done Take Picture\n");
  engine::frame::ResetProcessState();
  return failures ? 1 : 0;
}

}  // namespace authoring
