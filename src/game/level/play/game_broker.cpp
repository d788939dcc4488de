#include "game/level/play/game_broker.h"

#include <memory>
#include <vector>

#include "engine/core/process_reset.h"
#include "engine/scene/world.h"
#include "engine/tween/value_tweens.h"
#include "framework/ui/controls/tabs/ui_pages.h"
#include "game/level/config/game_config.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"

namespace game {

namespace {

// What deliveries carry while no level is in the scene (the home screen's own scopes): a controller with no level,
// attached to nothing.
GameManager& AbsentGameManager() {
  static engine::ProcessState<std::shared_ptr<GameManager>> absent;
  std::shared_ptr<GameManager>& manager = absent.Get();
  // Made on first need and then kept, so later deliveries without a level share one object.
  if (!manager) manager = std::make_shared<GameManager>();
  return *manager;
}

// Observers take the controller by reference, so a delivery needs an object even with no level in
// the scene.
GameManager& Subject() {
  GameManager* manager = GameBroker::GetGameManager();
  return manager ? *manager : AbsentGameManager();
}

}  // namespace

void GameBroker::Reflect(engine::TypeInfo<GameBroker>& type) { type.Base<engine::Component>(); }

// Defined here, where GameManager and UIPages are complete types; the header only declares them.
GameBroker::GameBroker() = default;
GameBroker::~GameBroker() = default;

void GameBroker::Notify(std::initializer_list<std::string> scopes) {
  // The span views the list's own array, which lives until this call has returned.
  Notify(std::span<const std::string>(scopes.begin(), scopes.size()));
}

void GameBroker::Notify(std::span<const std::string> scopes) {
  GameBroker* broker = Ins();
  if (!broker) return;
  broker->provider_.Notify(Subject(), scopes);
}

void GameBroker::Subscribe(const std::string& scope, Handler handler, bool notifyInstant) {
  GameBroker* broker = Ins();
  if (!broker) return;
  broker->provider_.Subcribe(scope, handler);
  if (!notifyInstant) return;
  if (GameManager* manager = GetGameManager()) handler(*manager);
}

void GameBroker::Subscribe(orvix::IObserver& observer, std::initializer_list<std::string> scopes) {
  Subscribe(observer, std::span<const std::string>(scopes.begin(), scopes.size()));
}

void GameBroker::Subscribe(orvix::IObserver& observer, std::span<const std::string> scopes) {
  GameBroker* broker = Ins();
  if (!broker) return;
  // Kept, since the call at once hands the observer the same array.
  const std::vector<std::string> kept(scopes.begin(), scopes.end());
  broker->provider_.Subscribe(observer, std::span<const std::string>(kept));
  if (GameManager* manager = GetGameManager()) observer.OnNotify(*manager, std::span<const std::string>(kept));
}

void GameBroker::Unsubscribe(const std::string& scope, const Handler& handler) {
  if (GameBroker* broker = Ins()) broker->provider_.Unsubscribe(scope, handler);
}

void GameBroker::Unsubscribe(orvix::IObserver& observer) {
  if (GameBroker* broker = Ins()) broker->provider_.Unsubscribe(observer);
}

GameManager* GameBroker::GetGameManager() {
  GameBroker* broker = Ins();
  // With no broker there is nowhere to keep the result, so the scene is searched on each call.
  if (!broker) return engine::World::Get().FindComponent<GameManager>();
  // A failed search leaves the handle empty, and the next call tries again; a controller that
  // appears later is therefore still found.
  if (!broker->_gameManager) {
    if (GameManager* found = engine::World::Get().FindComponent<GameManager>()) {
      broker->_gameManager = engine::Handle<GameManager>(*found);
    }
  }
  return broker->_gameManager.Get();
}

orvix::UIPages* GameBroker::Pages() {
  GameBroker* broker = Ins();
  if (!broker) return nullptr;
  if (!broker->_pages) {
    if (orvix::UIPages* found = engine::World::Get().FindComponent<orvix::UIPages>()) {
      broker->_pages = engine::Handle<orvix::UIPages>(*found);
    }
  }
  return broker->_pages.Get();
}

void GameBroker::EnterLevel(bool isRestart) {
  if (GameManager* manager = GetGameManager()) manager->EnterLevel(isRestart);
}

void GameBroker::PauseGame() {
  if (GameManager* manager = GetGameManager()) manager->Pause();
}

void GameBroker::ResumeGame() {
  if (GameManager* manager = GetGameManager()) manager->Resume();
}

void GameBroker::ClearPlaySpace() {
  if (GameManager* manager = GetGameManager()) manager->ClearPlaySpace();
}

void GameBroker::ResetItemsRotate(std::function<void()> onComplete) {
  if (GameManager* manager = GetGameManager()) {
    for (const engine::Handle<ItemController>& item : manager->items) {
      if (item) item->ResetRotate();
    }
  }
  // Reached with or without a level controller, so a caller waiting on onComplete is still called
  // back.
  if (!onComplete) return;
  const GameConfig* config = GameConfig::Ins();
  // The wait is the sum of both settings: 0.3 and 0.2 give 0.5 seconds. Without a config it is 0,
  // and the callback still goes through DelayedCall.
  const float wave = config ? config->itemRotateDuration + config->itemRotateChainDuration : 0.f;
  engine::tween::DelayedCall(wave, std::move(onComplete));
}

void GameBroker::FocusPage(const std::string& name) {
  if (orvix::UIPages* pages = Pages()) pages->FocusTab(name);
}

void GameBroker::SetPageDragEnable(bool enable) {
  // The setting lives on the pages object, so a call made while there is none is not remembered.
  if (orvix::UIPages* pages = Pages()) pages->dragEnabled = enable;
}

}  // namespace game
