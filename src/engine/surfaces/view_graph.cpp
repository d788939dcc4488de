/*
 * Switches views in answer to UI events, following a table of routes. While enabled, the graph
 * hears every event; Follow picks the route for the name and the current view, and Take hides,
 * shows and then sends the route's own event. That event comes back through the same listener, so
 * routes can chain.
 */
#include "engine/surfaces/view_graph.h"

#include "engine/core/log.h"
#include "engine/surfaces/ui_events.h"
#include "engine/surfaces/view.h"
#include "engine/surfaces/views.h"

namespace engine {

void ViewRoute::Reflect(TypeInfo<ViewRoute>& type) {
  type.Field("on", &ViewRoute::on)
      .Field("from", &ViewRoute::from)
      .Field("show", &ViewRoute::show)
      .Field("hide", &ViewRoute::hide)
      .Field("send", &ViewRoute::send)
      .Field("instant", &ViewRoute::instant);
}

void ViewGraph::Reflect(TypeInfo<ViewGraph>& type) {
  type.Base<Component>()
      .Field("initialView", &ViewGraph::initialView)
      .Field("routes", &ViewGraph::routes)
      .Method("Follow", &ViewGraph::Follow);
}

void ViewGraph::OnEnable() {
  UIEvents::ListenAll([this](const std::string& name) { Follow(name); }, this);
}

void ViewGraph::OnDisable() { UIEvents::Remove(this); }

void ViewGraph::Start() {
  if (!initialView.empty()) Views::Show(initialView, true);
}

bool ViewGraph::Follow(const std::string& eventName) {
  // The first match wins, so a route with a from must stand ahead of a general one for the same
  // event. If the general one comes first, the specific one is never reached.
  for (const ViewRoute& route : routes) {
    if (route.on != eventName) continue;
    View* current = Views::Current();
    if (!route.from.empty() && (!current || current->Name() != route.from)) continue;
    // A listener of the event the route sends may change the routes, so it is copied first.
    Take(ViewRoute(route));
    return true;
  }
  return false;
}

void ViewGraph::Take(const ViewRoute& route) {
  // Without a hide list, Views::Show handles the whole switch. With one, the listed views go
  // first, and names that match no view are passed over.
  if (route.hide.empty()) {
    if (!route.show.empty()) Views::Show(route.show, route.instant);
  } else {
    for (const std::string& name : route.hide) {
      if (View* view = Views::Find(name)) view->Hide(route.instant);
    }
    if (!route.show.empty()) {
      if (View* view = Views::Find(route.show)) {
        // This also hides the current view when the hide list does not name it.
        view->Show(route.instant);
      } else {
        LogWarning("There is no view named \"{}\"", route.show);
      }
    }
  }
  // Sent last, so a route that answers this event is matched against the view just made current.
  if (!route.send.empty()) UIEvents::Send(route.send);
}

}  // namespace engine
