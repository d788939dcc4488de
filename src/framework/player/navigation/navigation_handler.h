#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "framework/data/singleton_component.h"
#include "framework/foundation/notify/observer_provider.h"

namespace orvix {

class NavigationData;

// Plays designer navigations: each is a list of named game events, sent one after another with a delay before
// each, that walks the UI to where the player can do something (from a quest to the screen of that quest, say).
// Several navigations may play at once.
class NavigationHandler : public SingletonComponent<NavigationHandler>, public IObservable {
 public:
  using Handler = ObserverHandler<NavigationHandler>;

  static void Reflect(engine::TypeInfo<NavigationHandler>& type);

  // Hides every popup, then plays the navigation of that id. An unknown id is logged and changes nothing.
  void DoNavigate(int navigationId);
  // Sends the UI event named by the game event of that id; an unknown id is logged and sends nothing.
  void Navigate(int gameEventId);

  void Subscribe(const std::string& scope, Handler handler, bool notify);
  void Unsubscribe(const std::string& scope, const Handler& handler);
  void Notify(std::span<const std::string> scopes);

  ObserverProvider<NavigationHandler> provider;

 private:
  engine::Routine PlayPaths(std::shared_ptr<NavigationData> navigation);
};

}  // namespace orvix
