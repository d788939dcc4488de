/*
 * Takes a process from its launch options to a loaded first scene, and takes it down again.
 * SetUpGame runs in a fixed order: folders and content roots, then types, then clock and chance,
 * then content, build profile and server, and at last sound and the scene. A failure to load
 * content, choose the profile or load the scene ends it with false. ShutDownGame undoes the run as
 * a whole.
 */
#include "app/game_setup.h"

#include <chrono>
#include <ctime>

#include "app/app_plugin.h"
#include "app/build_profile.h"
#include "app/gallery/gallery_types.h"
#include "app/online_setup.h"
#include "app/player_start.h"
#include "engine/assets/asset_loaders.h"
#include "engine/assets/content_files.h"
#include "engine/assets/content_roots.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/data_directory.h"
#include "engine/device/preferences.h"
#include "engine/device/program_folder.h"
#include "engine/locale/localization.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/services.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/foundation/platform/app_display.h"
#include "framework/framework_types.h"
#include "framework/ui/progress/ui_version_text.h"
#include "game/game_types.h"
#include "services/consent/consent_form.h"

namespace app {
namespace {

constexpr const char* kFirstScene = "boot";
constexpr const char* kGalleryScene = "gallery";

// The machine's local time and its offset from UTC.
void StartCalendar(const LaunchOptions& options) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is in seconds east of UTC, so two hours ahead gives 7200. It stays the machine's
  // own even when the options set the time.
  double offset = static_cast<double>(local.tm_gmtoff);
  engine::DateTime start = options.now.value_or(engine::DateTime::FromCivil(
      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec));
  engine::time::SetNow(start, offset);
}

// Used when the options give no seed: the clock's tick count differs from run to run, so chance
// does too.
std::uint64_t DefaultSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

bool SetUpGame(const LaunchOptions& options, Sound sound) {
  // The data directory is settled first, because later steps build on it: ConnectToServer puts its
  // own folder beneath it.
  if (options.dataDir) engine::SetDataDirectory(*options.dataDir);
  // The gallery's buttons grant and spend: by default they play on a player of their own.
  if (options.gallery && !options.dataDir) engine::SetDataDirectory(engine::DataDirectory() / "gallery");
  std::vector<std::filesystem::path> overlays(options.contentOverlays.begin(), options.contentOverlays.end());
  // The gallery's set goes last, after the overlays from the options. With the program in /x/bin
  // the folder is /x/content_set.
  if (options.gallery) overlays.push_back(engine::ProgramFolder().parent_path() / "content_set");
  engine::content::SetRoots(engine::content::StandardRoots(engine::ProgramFolder(), overlays));
  engine::assets::RegisterStandardLoaders();
  engine::RegisterEngineTypes();
  orvix::RegisterFrameworkTypes();
  game::RegisterGameTypes();
  RegisterGalleryTypes();
  services::ConsentForm::Install();
  InstallAppPlugin(TILEBASKET_VERSION_CODE);
  orvix::UIVersionText::SetAppVersion(TILEBASKET_VERSION);
  engine::random::Seed(options.seed.value_or(DefaultSeed()));
  StartCalendar(options);
  // Only a LoadError becomes a logged false; other exceptions pass on to the caller.
  try {
    engine::Localization::Get().Load();
    engine::LoadSharedContent();
  } catch (const engine::LoadError& error) {
    engine::LogError("{}", error.what());
    return false;
  }
  // The profile must be chosen before ConnectToServer, which writes the server's address and
  // switches into the selected profile.
  if (!ChooseBuildProfile(options.profile)) return false;
  ConnectToServer(options);
  orvix::app_display::SetDevelopmentBuild(IsDeveloperProfile(options.profile));
  engine::StartAudio(sound == Sound::Device ? engine::AudioOutput::Device : engine::AudioOutput::Silent);
  // A scene named in the options wins over the gallery switch, and the gallery over the boot
  // scene.
  std::string firstScene = options.scene.value_or(options.gallery ? kGalleryScene : kFirstScene);
  if (!engine::scene::LoadScene(firstScene)) return false;
  // The boot scene takes the player from a started app to the game's scene; a scene opened directly still gets the
  // logged-in player.
  if (firstScene != kFirstScene) StartPlayer();
  // True says that the first scene loaded; the outcome of the player's login is not part of it.
  return true;
}

void ShutDownGame() {
  // Quit goes out while the world still stands and before the save, so preferences that components
  // set on quitting are written too. The reset comes last because it destroys what the first two
  // steps use.
  engine::World::Get().SendQuit();
  engine::Preferences::Get().Save();
  engine::frame::ResetProcessState();
}

}  // namespace app
