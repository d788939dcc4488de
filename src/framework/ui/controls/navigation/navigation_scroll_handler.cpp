/*
 * Links the rows of a list to its scroll view. Reset prepares the rows with focus items, Start
 * subscribes to the event of each, and a raised event brings its row's rectangle to DoAction,
 * which starts a smooth scroll. Start adds no focus items itself, so rows must have theirs by
 * then.
 */
#include "framework/ui/controls/navigation/navigation_scroll_handler.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/foundation/layout/scroll_view_extensions.h"
#include "framework/foundation/scene/scene_object_ext.h"
#include "framework/ui/controls/navigation/navigation_listeners.h"

namespace orvix {
namespace {

constexpr float kScrollSeconds = 0.5f;

}  // namespace

void NavigationScrollHandler::Reflect(engine::TypeInfo<NavigationScrollHandler>& type) {
  type.Base<engine::Component>()
      .Field("scrollRect", &NavigationScrollHandler::scrollRect)
      .Field("contentContainer", &NavigationScrollHandler::contentContainer)
      .Method("DoAction", &NavigationScrollHandler::DoAction);
}

void NavigationScrollHandler::Reset() {
  if (!scrollRect) {
    scrollRect = GetComponent<engine::ScrollView>();
    // The content is taken over only together with a newly found scroll view; if scrollRect was
    // already set, contentContainer stays as it is.
    if (scrollRect) contentContainer = scrollRect->content;
  }
  engine::RectTransform* content = contentContainer.Get();
  if (!content) return;
  for (engine::SceneObject* child : SceneObjectExt::FindAllChildren(content->Owner())) {
    // Rows that already have a focus item keep it, so running Reset again adds no second one.
    if (!child->GetComponent<NavigationScrollFocusItem>()) child->AddComponent<NavigationScrollFocusItem>();
  }
}

void NavigationScrollHandler::Start() {
  children.clear();
  engine::RectTransform* content = contentContainer.Get();
  // Falls back to the scroll view's own content for this run, without storing it in
  // contentContainer.
  if (!content && scrollRect) content = scrollRect->content.Get();
  if (!content) return;
  for (engine::SceneObject* child : SceneObjectExt::FindAllChildren(content->Owner())) {
    children.emplace_back(*child);
    AddEvent(*child);
  }
}

void NavigationScrollHandler::AddEvent(engine::SceneObject& go) {
  auto* focus = go.GetComponent<NavigationScrollFocusItem>();
  // Such a row stays in children but its navigation does not scroll the list.
  if (!focus) {
    engine::LogError("{} has no NavigationScrollFocusItem for its list's navigations", go.Path());
    return;
  }
  focus->navigationEvent.Add([this](engine::RectTransform* rect) { DoAction(rect); }, this);
}

void NavigationScrollHandler::DoAction(engine::RectTransform* rect) {
  engine::ScrollView* view = scrollRect.Get();
  if (!view || !rect) return;
  ScrollViewExtensions::SmoothScrollTo(*view, *rect, kScrollSeconds);
}

}  // namespace orvix
