#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_draw_context.h"
#include "engine/canvas/canvas_drawing.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/immediate_drawing.h"
#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void SyncTree(SceneObject& object) {
  if (!object.ActiveSelf()) return;
  if (auto* rect = object.GetComponent<RectTransform>()) rect->Sync();
  for (int i = 0; i < object.ChildCount(); ++i) SyncTree(object.Child(i));
}

bool HasCanvasAbove(const SceneObject& object) {
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (above->GetComponent<Canvas>()) return true;
  }
  return false;
}

}  // namespace

CanvasSystem& CanvasSystem::Get() {
  // Never destroyed: components that let go of the focus on their way out may still ask for it at exit.
  static CanvasSystem* system = new CanvasSystem();
  return *system;
}

CanvasSystem::CanvasSystem() : input_(std::make_unique<CanvasInput>()) {}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::SetScreen(glm::vec2 sizePixels, glm::vec2 originPixels) {
  screenSize_ = sizePixels;
  screenOrigin_ = originPixels;
}

void CanvasSystem::Update() {
  for (Canvas* canvas : SortedCanvases()) {
    canvas->Fit();
    SyncTree(canvas->Owner());
  }
  layout::RebuildMarked();
}

void CanvasSystem::BuildDrawList(CanvasDrawList& list) const {
  list.Clear();
  list.viewportOrigin = screenOrigin_;
  list.viewportSize = screenSize_;
  for (Canvas* canvas : SortedCanvases()) {
    list.items.emplace_back(CanvasLayerItem{canvas->Size(), canvas->ScaleFactor(), canvas->sortingOrder});
    CanvasDrawContext context{list};
    DrawCanvasTree(canvas->Owner(), context);
  }
  immediate::AppendTo(list, screenSize_);
}

std::vector<Canvas*> CanvasSystem::SortedCanvases() const {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : World::Get().FindComponents<Canvas>()) {
    if (canvas->Enabled() && !canvas->Owner().IsDestroying() && !HasCanvasAbove(canvas->Owner())) {
      canvases.push_back(canvas);
    }
  }
  // Equal orders keep the order of the scene.
  std::vector<std::pair<int, Canvas*>> ranked;
  for (Canvas* canvas : canvases) ranked.emplace_back(static_cast<int>(ranked.size()), canvas);
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
    return a.first < b.first;
  });
  for (std::size_t i = 0; i < ranked.size(); ++i) canvases[i] = ranked[i].second;
  return canvases;
}

void CanvasSystem::Reset() {
  immediate::Clear();
  screenSize_ = {750, 1334};
  screenOrigin_ = {0, 0};
  input_->Reset();
  layout::Clear();
}

}  // namespace engine
