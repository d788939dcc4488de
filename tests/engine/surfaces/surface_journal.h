#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/surfaces/surface.h"

namespace surfaces_testing {

// What the surfaces under test went through, in order: "Name phase" or "Name phase label".
inline std::vector<std::string> journal;

// Beside a view, popup or drawer: writes its own hooks and the surface's four phases to the journal, with its
// label once a caller has set one. Note() lets wired events write too.
class PhaseLog : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<PhaseLog>& type) {
    type.Base<engine::Component>().Method("Note", &PhaseLog::Note);
  }

  std::string label;

  void Note(std::string what) { Write(std::move(what)); }

  void OnCreate() override {
    Write("create");
    auto* surface = GetComponent<engine::Surface>();
    if (!surface) return;
    surface->onShowStart.Add([this] { Write("show-start"); }, this);
    surface->onShowFinish.Add([this] { Write("show-finish"); }, this);
    surface->onHideStart.Add([this] { Write("hide-start"); }, this);
    surface->onHideFinish.Add([this] { Write("hide-finish"); }, this);
  }
  void OnEnable() override { Write("enable"); }
  void Start() override { Write("start"); }

 private:
  void Write(std::string what) { journal.push_back(Owner().Name() + " " + what + (label.empty() ? "" : " " + label)); }
};

inline void RegisterPhaseLog() {
  journal.clear();
  engine::types::Register<PhaseLog>("PhaseLog");
}

}  // namespace surfaces_testing
