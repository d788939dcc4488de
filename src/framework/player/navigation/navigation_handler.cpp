/*
 * Turns navigation ids into timed series of UI events. DoNavigate looks up the navigation and
 * starts PlayPaths, which waits before each step and passes its event id to Navigate, the part
 * that sends the event by name. Navigate also works alone, and observers are handled separately by
 * the provider.
 */
#include "framework/player/navigation/navigation_handler.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/surfaces/popups.h"
#include "engine/surfaces/ui_events.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/navigation/navigation_asset.h"

namespace orvix {

void NavigationHandler::Reflect(engine::TypeInfo<NavigationHandler>& type) {
  type.Method("DoNavigate", &NavigationHandler::DoNavigate).Method("Navigate", &NavigationHandler::Navigate);
}

void NavigationHandler::DoNavigate(int navigationId) {
  NavigationAsset* asset = NavigationAsset::Ins();
  std::shared_ptr<NavigationData> navigation = asset ? asset->FindNavigationData(navigationId) : nullptr;
  if (!navigation) {
    // Closing the player's popups for a walk that goes nowhere would only lose their place.
    engine::LogError("Navigation {} does not exist", navigationId);
    return;
  }
  engine::Popups::HideAll();
  // Not awaited: the call returns while the steps play on, so a second navigation can overlap the
  // first.
  PlayPaths(std::move(navigation));
}

engine::Routine NavigationHandler::PlayPaths(std::shared_ptr<NavigationData> navigation) {
  // A copy: the routine outlives this frame, and the list must not change under it.
  const std::vector<std::shared_ptr<NavigationPath>> paths = navigation->paths;
  for (const std::shared_ptr<NavigationPath>& path : paths) {
    if (!path) {
      engine::LogError("Navigation {} has an empty step", navigation->id);
      // An empty step is skipped without any wait.
      continue;
    }
    // A delay of 0 or less still waits one frame, so two steps of a navigation do not share a
    // frame. With delays 0.5 and 0, the first event goes out after half a second and the second
    // one frame later.
    if (path->delayTime > 0) {
      co_await engine::Seconds(path->delayTime);
    } else {
      co_await engine::NextFrame();
    }
    Navigate(path->gameEventId);
  }
}

void NavigationHandler::Navigate(int gameEventId) {
  GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
  std::shared_ptr<GameEvent> event = asset ? asset->FindGameEvent(gameEventId) : nullptr;
  if (!event) {
    engine::LogError("Game event {} does not exist", gameEventId);
    return;
  }
  engine::UIEvents::Send(event->name);
}

void NavigationHandler::Subscribe(const std::string& scope, Handler handler, bool notify) {
  provider.Subcribe(scope, handler);
  // Gives a new subscriber the current state at once, without waiting for the next Notify.
  if (notify) handler(*this);
}

void NavigationHandler::Unsubscribe(const std::string& scope, const Handler& handler) {
  provider.Unsubscribe(scope, handler);
}

void NavigationHandler::Notify(std::span<const std::string> scopes) { provider.Notify(*this, scopes); }

}  // namespace orvix
