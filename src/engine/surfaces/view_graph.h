#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// One edge of a view graph: on the UI event `on`, while the current view is `from` (any view when empty), hide the
// views listed in `hide`, show `show`, then send the UI event `send`. Each part may be empty; with no list to hide,
// showing a view hides the current one.
struct ViewRoute {
  static void Reflect(TypeInfo<ViewRoute>& type);

  std::string on;
  std::string from;
  std::string show;
  std::vector<std::string> hide;
  std::string send;
  bool instant = false;
};

// Switches views on named UI events, so that screens only send events:
//   {"type": "ViewGraph", "initialView": "LoadingView", "routes": [
//     {"on": "GoToMain", "show": "MainView"},
//     {"on": "BackToMain", "from": "InGameView", "send": "ChangeToMain"}]}
// The first route that fits an event is taken. The graph follows events while enabled, and shows its initial view,
// instantly, when it starts.
class ViewGraph : public Component {
 public:
  static void Reflect(TypeInfo<ViewGraph>& type);

  std::string initialView;
  std::vector<ViewRoute> routes;

  // Takes the first route that fits the event; false when none does.
  bool Follow(const std::string& eventName);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Take(const ViewRoute& route);
};

}  // namespace engine
