#pragma once

#include <string>

#include "engine/scene/scene_loader.h"
#include "framework/framework_test.h"

namespace surfaces_test {

// A 750 x 1334 canvas with the popups the tests name, and whatever objects a test adds to it.
class SurfacesTest : public testing_support::FrameworkTest {
 protected:
  void LoadCanvas(const std::string& popups, const std::string& children = "") {
    WriteContent("scenes/canvas.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "PopupRegistry", "popups": [)" +
                                           popups + R"(]}], "children": [)" + children + R"(]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("canvas"));
    Frame();
  }
  // Long enough for any show or hide animation to end.
  void Settle() { Frame(30); }
};

}  // namespace surfaces_test
