#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_draw_context.h"
#include "engine/canvas/canvas_drawing.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/immediate_drawing.h"
#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"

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

bool IsDrawnRoot(const Canvas& canvas) {
  return canvas.IsActiveAndEnabled() && !canvas.Owner().IsDestroying() && !HasCanvasAbove(canvas.Owner());
}

// The sibling index at each level from the world's roots down, so that comparing two places compares positions
// in a depth-first walk of the scene.
std::vector<int> HierarchyPlace(const SceneObject& object) {
  std::vector<int> place;
  for (const SceneObject* at = &object; at; at = at->Parent()) place.push_back(at->SiblingIndex());
  std::reverse(place.begin(), place.end());
  return place;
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
  struct Ranked {
    Canvas* canvas;
    std::vector<int> place;
  };
  std::vector<Ranked> ranked;
  for (Canvas* canvas : joined_) {
    if (IsDrawnRoot(*canvas)) ranked.push_back({canvas, HierarchyPlace(canvas->Owner())});
  }
  // Canvases join in the order they are enabled; equal orders keep the order of the scene instead.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.place < b.place;
  });
  std::vector<Canvas*> canvases;
  canvases.reserve(ranked.size());
  for (const Ranked& entry : ranked) canvases.push_back(entry.canvas);
  return canvases;
}

void CanvasSystem::Join(Canvas& canvas) {
  if (std::find(joined_.begin(), joined_.end(), &canvas) == joined_.end()) joined_.push_back(&canvas);
}

void CanvasSystem::Leave(Canvas& canvas) { std::erase(joined_, &canvas); }

void CanvasSystem::Reset() {
  immediate::Clear();
  screenSize_ = {750, 1334};
  screenOrigin_ = {0, 0};
  input_->Reset();
  joined_.clear();
  layout::Clear();
}

}  // namespace engine
