#pragma once

#include <string_view>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/drawer.h"
#include "framework/ui/popups/base_popup.h"

namespace engine {
class Canvas;
}

namespace orvix {

// A side drawer of a loaded scene, beside the engine's Drawer: opened by name, and closed again by itself a while
// after it has finished opening. Its open and close phases drive the virtual hooks below.
class BaseDrawer : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BaseDrawer>& type);

  // Each logs "Drawer <name> does not exist!" and opens nothing when no loaded scene has that drawer.
  static engine::Drawer* Open(std::string_view name);
  template <typename T>
  static T* Open(std::string_view name);
  // SetParams on the drawer's BaseDrawer first, then the open.
  static engine::Drawer* OpenWithParams(std::string_view name, const PopupParams& params);
  template <typename T>
  static T* OpenWithParams(std::string_view name, const PopupParams& params);

  void Close();
  engine::Drawer& DrawerHandle();
  // The nearest canvas on this object or above it; null when there is none.
  engine::Canvas* RootCanvas();

  void OnCreate() override;

  virtual void SetParams(const PopupParams& params);
  virtual void OnOpen() {}
  // Starts the automatic close when autoClose is on.
  virtual void OnOpenFinished();
  virtual void OnClose() {}
  // Closes after closeAfter seconds of real time, when CheckWillClose then agrees. A scheduled close is not
  // cancelled by a close and a reopen in the meantime.
  virtual void UpdateAutoClose();
  virtual bool CheckWillClose() { return true; }

  bool autoClose = true;
  float closeAfter = 2;

 private:
  static engine::Drawer* Find(std::string_view name);
  template <typename T>
  static T* ComponentOf(engine::Drawer* drawer) {
    return drawer ? drawer->Owner().GetComponent<T>() : nullptr;
  }

  engine::Handle<engine::Drawer> drawer_;
  engine::Handle<engine::Canvas> canvas_;
};

template <typename T>
T* BaseDrawer::Open(std::string_view name) {
  return ComponentOf<T>(Open(name));
}

template <typename T>
T* BaseDrawer::OpenWithParams(std::string_view name, const PopupParams& params) {
  return ComponentOf<T>(OpenWithParams(name, params));
}

}  // namespace orvix
