/*
 * Launches a burst of coin images that scatter from a canvas object's origin and then fly to the
 * coin counter. PlayReceiveCoinAnim finds the topmost counter and the master canvas, picks one of
 * their trees as the parent, and gives each coin its own sequence of spread, flight and
 * destruction. Canvas and counter are looked up by object name, so renaming either in the scene
 * stops the effect. Only pictures move here; no currency amount changes.
 */
#include "game/ui/helpers/game_ui_manager.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "framework/ui/widgets/ui_currency.h"
#include "game/state/currency_facade.h"

namespace game {
namespace {

constexpr int kFewestCoins = 10;
constexpr int kMostCoins = 20;
constexpr int kSpreadNear = 50;
constexpr int kSpreadFar = 150;

engine::SceneObject* FindNamedBelow(const engine::SceneObject& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (child->Name() == name) return child.get();
    if (engine::SceneObject* found = FindNamedBelow(*child, name)) return found;
  }
  return nullptr;
}

// Anywhere in the scene: depth first, the roots in order.
engine::SceneObject* FindNamed(std::string_view name) {
  for (const auto& root : engine::World::Get().Roots()) {
    if (root->Name() == name) return root.get();
    if (engine::SceneObject* found = FindNamedBelow(*root, name)) return found;
  }
  return nullptr;
}

int SortingOrderOf(const orvix::UICurrency& widget) {
  engine::RectTransform* rect = widget.GetComponent<engine::RectTransform>();
  engine::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  // A counter without a root canvas ranks lowest, yet it is still chosen when no other counter
  // exists.
  return canvas ? canvas->sortingOrder : std::numeric_limits<int>::min();
}

// The coin counter drawn on top of all the others.
orvix::UICurrency* TopCoinWidget() {
  orvix::UICurrency* chosen = nullptr;
  for (orvix::UICurrency* widget : engine::World::Get().FindComponents<orvix::UICurrency>()) {
    if (widget->Owner().Name() != GameUIManager::kCoinWidget) continue;
    // Strictly greater, so among counters of equal order the first one found stays.
    if (!chosen || SortingOrderOf(*widget) > SortingOrderOf(*chosen)) chosen = widget;
  }
  return chosen;
}

int SpreadOffset() {
  // Distance and side are drawn separately, which keeps the offset on each axis at least
  // kSpreadNear away from the origin.
  int distance = engine::random::Range(kSpreadNear, kSpreadFar);
  return engine::random::Range(-1, 1) == -1 ? -distance : distance;
}

}  // namespace

void GameUIManager::Reflect(engine::TypeInfo<GameUIManager>& type) { type.Base<engine::Component>(); }

engine::SceneObject* GameUIManager::MCanvas() {
  // The scene is searched only while the handle is empty, so a canvas that was missing on one call
  // can be found on a later one.
  if (!_mCanvas) _mCanvas = engine::Handle<engine::SceneObject>(FindNamed(kMainCanvas));
  return _mCanvas.Get();
}

void GameUIManager::PlayReceiveCoinAnim(int coinEarn, float timeOneTween) {
  orvix::UICurrency* widget = TopCoinWidget();
  engine::SceneObject* master = Ins()->MCanvas();
  if (!widget || !master) return;
  // A canvas draws its tree in order, so the coins go last into the tree that draws on top of the counter.
  engine::RectTransform* widgetRect = widget->GetComponent<engine::RectTransform>();
  engine::Canvas* widgetCanvas = widgetRect ? widgetRect->RootCanvas() : nullptr;
  engine::Canvas* masterCanvas = master->GetComponent<engine::Canvas>();
  engine::SceneObject* parent = master;
  // A tie goes to the counter's own tree: with both orders at 5 the coins join the counter's
  // canvas, with the counter at 4 and the master at 5 they join the master.
  if (widgetCanvas && (!masterCanvas || widgetCanvas->sortingOrder >= masterCanvas->sortingOrder)) {
    parent = &widgetCanvas->Owner();
  }
  // Read once for all the coins; a counter that moves during the flight is not followed.
  glm::vec3 target = widget->Owner().Position();
  std::string icon = Coin::GetCurrency()->Icon().name;
  // The number of pictures only hints at the amount: earning 3 shows 10 coins, 15 shows 15 and 500
  // shows 20.
  int count = std::clamp(coinEarn, kFewestCoins, kMostCoins);
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& coin = parent->AddChild(kCoinAnim);
    engine::RectTransform& rect = coin.AddComponent<engine::RectTransform>();
    engine::Image& image = coin.AddComponent<engine::Image>();
    // The coins pass over the screen's controls and must not catch their taps.
    image.raycastTarget = false;
    image.SetSprite(icon);
    image.SetNativeSize();
    coin.SetLocalPosition(glm::vec3(0));
    coin.SetLocalScale(glm::vec3(1));
    // Two statements, so that x is drawn before y whatever the compiler.
    glm::vec2 spread;
    spread.x = static_cast<float>(SpreadOffset());
    spread.y = static_cast<float>(SpreadOffset());
    engine::Handle<engine::RectTransform> rectHandle(rect);
    engine::Handle<engine::SceneObject> coinHandle(coin);
    // The sequences start together and take two steps each, so with timeOneTween at 0.5 a coin is
    // destroyed after 1 second.
    engine::tween::NewSequence()
        .Append(engine::tween::To<glm::vec2>(
                    rect, [rectHandle] { return rectHandle->AnchoredPosition(); },
                    [rectHandle](glm::vec2 position) { rectHandle->SetAnchoredPosition(position); }, spread,
                    timeOneTween)
                    .SetEase(engine::Ease::OutFlash))
        .Append(engine::tween::Move(coin, target, timeOneTween))
        .AppendCallback([coinHandle] {
          // The coin may have gone earlier, for instance together with its canvas, hence the
          // handle.
          if (engine::SceneObject* done = coinHandle.Get()) done->Destroy();
        });
  }
}

}  // namespace game
