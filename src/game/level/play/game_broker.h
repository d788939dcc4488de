#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "engine/core/object.h"
#include "framework/data/singleton_component.h"
#include "framework/foundation/notify/observer.h"
#include "framework/foundation/notify/observer_handler.h"
#include "framework/foundation/notify/observer_provider.h"

namespace orvix {
class UIPages;
}

namespace game {

class GameManager;

// The level's hub: carries named events from the level controller and its items to whatever shows or answers a
// level, each delivered with the level controller, and offers the commands by which screens drive the level.
class GameBroker : public orvix::SingletonComponent<GameBroker> {
 public:
  using Handler = orvix::ObserverHandler<GameManager>;

  static void Reflect(engine::TypeInfo<GameBroker>& type);

  GameBroker();
  ~GameBroker() override;

  static void Notify(std::initializer_list<std::string> scopes);
  static void Notify(std::span<const std::string> scopes);
  // With notifyInstant and a level controller in the scene the handler also runs at once.
  static void Subscribe(const std::string& scope, Handler handler, bool notifyInstant);
  // The observer is told at once whenever the scene has a level controller.
  static void Subscribe(orvix::IObserver& observer, std::initializer_list<std::string> scopes);
  static void Subscribe(orvix::IObserver& observer, std::span<const std::string> scopes);
  static void Unsubscribe(const std::string& scope, const Handler& handler);
  // Harmless once the hub is gone at quit.
  static void Unsubscribe(orvix::IObserver& observer);

  // The scene's level controller and the main view's pages; null when the scene has none. The pages are the
  // framework's swipeable ones; the main view's own page switcher comes later.
  static GameManager* GetGameManager();
  static orvix::UIPages* Pages();

  static void EnterLevel(bool isRestart);
  static void PauseGame();
  static void ResumeGame();
  static void ClearPlaySpace();
  // Turns every pile item upright, then calls onComplete when the wave has passed.
  static void ResetItemsRotate(std::function<void()> onComplete = {});
  static void FocusPage(const std::string& name);
  static void SetPageDragEnable(bool enable);

  orvix::ObserverProvider<GameManager>& Provider() { return provider_; }

 private:
  engine::Handle<GameManager> _gameManager;
  engine::Handle<orvix::UIPages> _pages;
  orvix::ObserverProvider<GameManager> provider_;
};

}  // namespace game
