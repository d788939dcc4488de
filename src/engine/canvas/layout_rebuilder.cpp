/*
 * Keeps a list of marked rectangles and turns it, once per pass, into a set of layout roots to
 * rebuild. For each root and axis, CalculateSizes climbs from the leaves and SetRects then
 * descends from the root, both entering children only where an enabled layout group sits. The size
 * queries at the end are what groups call to measure their children. A single shared flag keeps
 * passes from nesting.
 */
#include "engine/canvas/layout_rebuilder.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/canvas/layout_group.h"
#include "engine/canvas/layout_interfaces.h"
#include "engine/canvas/rect_transform.h"

namespace engine::layout {
namespace {

// Marks are handles, not pointers, because a rectangle may be destroyed between its mark and the
// pass.
struct RebuildState {
  std::vector<Handle<RectTransform>> marked;
  bool rebuilding = false;
};

RebuildState& State() {
  static RebuildState state;
  return state;
}

// Keeps the pass flag right even when a layout item throws.
class RebuildingScope {
 public:
  RebuildingScope() { State().rebuilding = true; }
  ~RebuildingScope() { State().rebuilding = false; }
  RebuildingScope(const RebuildingScope&) = delete;
  RebuildingScope& operator=(const RebuildingScope&) = delete;
};

bool HasLayoutGroup(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (component->Enabled() && dynamic_cast<LayoutGroup*>(component.get())) return true;
  }
  return false;
}

// Stops at the first ancestor without a rectangle or an enabled group, even if more groups sit
// higher. If A holds B and B holds C, with groups on A and B, a mark on C leads to A; with B's
// group disabled it leads to C itself.
RectTransform* LayoutRoot(RectTransform& rect) {
  RectTransform* root = &rect;
  for (SceneObject* above = rect.Owner().Parent(); above; above = above->Parent()) {
    auto* aboveRect = above->GetComponent<RectTransform>();
    if (!aboveRect || !HasLayoutGroup(*above)) break;
    root = aboveRect;
  }
  return root;
}

template <typename T>
std::vector<T*> EnabledOf(const SceneObject& object) {
  std::vector<T*> found;
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

// A layout reaches below an object only through a layout group on it.
std::vector<RectTransform*> LaidOutChildren(const SceneObject& object) {
  // Children with ignoreLayout stay in this list: their parent's group does not place them, but
  // their own contents still get laid out.
  std::vector<RectTransform*> children;
  if (!HasLayoutGroup(object)) return children;
  for (const auto& child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

// Children come first because a group's totals are built from sizes its children must already have
// worked out.
void CalculateSizes(RectTransform& rect, int axis) {
  for (RectTransform* child : LaidOutChildren(rect.Owner())) CalculateSizes(*child, axis);
  for (LayoutItem* item : EnabledOf<LayoutItem>(rect.Owner())) {
    axis == 0 ? item->CalculateLayoutHorizontal() : item->CalculateLayoutVertical();
  }
}

void SetRects(RectTransform& rect, int axis) {
  Handle<RectTransform> alive(rect);
  // Drivers of the object's own rectangle go first.
  std::vector<LayoutDriver*> drivers;
  std::vector<LayoutDriver*> others;
  for (LayoutDriver* driver : EnabledOf<LayoutDriver>(rect.Owner())) {
    (dynamic_cast<LayoutSelfDriver*>(driver) ? drivers : others).push_back(driver);
  }
  drivers.insert(drivers.end(), others.begin(), others.end());
  for (LayoutDriver* driver : drivers) {
    axis == 0 ? driver->SetLayoutHorizontal() : driver->SetLayoutVertical();
  }
  // A driver may have destroyed the object, and its children must then not be looked up.
  if (!alive) return;
  // Children go after the drivers, so that each starts from the size its parent has just given it.
  for (RectTransform* child : LaidOutChildren(rect.Owner())) SetRects(*child, axis);
}

// Both steps finish for widths before heights begin, so text that wraps can measure its height at
// its final width.
void Rebuild(RectTransform& root) {
  for (int axis = 0; axis < 2; ++axis) {
    CalculateSizes(root, axis);
    SetRects(root, axis);
  }
}

int Depth(const RectTransform& rect) {
  int depth = 0;
  for (const SceneObject* above = rect.Owner().Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

// Negative answers are skipped, the highest priority wins and equal priorities give the larger
// value. Answers of 80 and 120 at priority 0 with -1 at priority 1 give 120; if priority 1 said
// 60, the result would be 60. With no answer at all the fallback stands.
template <typename Get>
float LayoutProperty(const RectTransform& rect, Get get, float fallback) {
  float best = fallback;
  int priority = INT_MIN;
  for (LayoutItem* item : EnabledOf<LayoutItem>(rect.Owner())) {
    float value = get(*item);
    if (value < 0) continue;
    int itemPriority = item->LayoutPriority();
    if (itemPriority > priority) {
      priority = itemPriority;
      best = value;
    } else if (itemPriority == priority) {
      best = std::max(best, value);
    }
  }
  return best;
}

}  // namespace

void MarkForRebuild(RectTransform& rect) {
  auto& marked = State().marked;
  Handle<RectTransform> handle(rect);
  // One mark per rectangle is enough, however often it changes before the pass.
  if (std::find(marked.begin(), marked.end(), handle) == marked.end()) marked.push_back(handle);
}

bool IsRebuilding() { return State().rebuilding; }

void RebuildMarked() {
  RebuildState& state = State();
  if (state.rebuilding) return;
  // Taking the list out first means marks made during the pass land in a fresh list and are
  // neither lost nor handled midway.
  std::vector<Handle<RectTransform>> marked = std::move(state.marked);
  state.marked.clear();
  std::vector<RectTransform*> roots;
  for (const Handle<RectTransform>& handle : marked) {
    RectTransform* rect = handle.Get();
    if (!rect || !rect->Owner().ActiveInHierarchy()) continue;
    RectTransform* root = LayoutRoot(*rect);
    // Siblings in one group share a root, which is rebuilt just once.
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  }
  // Outer roots first: their pass may resize the inner ones.
  std::vector<std::pair<int, RectTransform*>> ranked;
  for (RectTransform* root : roots) ranked.emplace_back(Depth(*root), root);
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < ranked.size(); ++i) roots[i] = ranked[i].second;
  // Rebuilding one root can destroy another, so the roots are held as handles and looked up again
  // just before their turn.
  std::vector<Handle<RectTransform>> handles(roots.begin(), roots.end());
  RebuildingScope scope;
  for (const Handle<RectTransform>& root : handles) {
    if (RectTransform* alive = root.Get()) Rebuild(*alive);
  }
}

// Does nothing inside a running pass. Marks are left in place, so a marked root is laid out again
// in the frame's pass.
void ForceRebuild(RectTransform& rect) {
  if (State().rebuilding) return;
  RebuildingScope scope;
  Rebuild(*LayoutRoot(rect));
}

// Resets the pass flag along with the marks, so it belongs outside a running pass.
void Clear() { State() = {}; }

float MinSize(const RectTransform& rect, int axis) {
  return LayoutProperty(rect, [axis](const LayoutItem& item) { return item.MinSize(axis); }, 0);
}

float PreferredSize(const RectTransform& rect, int axis) {
  float preferred = LayoutProperty(rect, [axis](const LayoutItem& item) { return item.PreferredSize(axis); }, 0);
  // An object with min 50 and preferred 30 reports 50, which lets callers rely on preferred being
  // at least min.
  return std::max(MinSize(rect, axis), preferred);
}

float FlexibleSize(const RectTransform& rect, int axis) {
  return LayoutProperty(rect, [axis](const LayoutItem& item) { return item.FlexibleSize(axis); }, 0);
}

}  // namespace engine::layout
