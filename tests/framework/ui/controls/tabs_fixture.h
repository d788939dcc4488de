/*
 * Builds a complete tab bar from a list of names and records which items it selects. Each name
 * gives a label with button, switcher and progress bar, plus a page unless the name is empty. The
 * bar component is added last, once the items it works with exist. Its type is a template
 * parameter, so tests can run the same layout with different bars.
 */
#pragma once

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "engine/canvas/button.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/ui/controls/switchers/ui_switcher.h"
#include "framework/ui/controls/tabs/ui_tab.h"

namespace controls_test {

// A tab bar across the canvas's top: a row of labels 150 wide at y 1200, and contents below them, each the size
// of the container "Contents" (pageWidth wide, 800 high, its bottom-left corner at (0, 200)).
class TabsTest : public ControlsTest {
 protected:
  // The two lists run in parallel: contents[i] belongs to items[i] and is null for an item without
  // content.
  struct Built {
    engine::SceneObject* root = nullptr;
    std::vector<orvix::UITabItem*> items;
    std::vector<orvix::UITabContent*> contents;
  };

  // Items named "Page0", "Page1"... by their contents; an empty name makes an item without content.
  template <typename Bar>
  Built BuildTabs(const std::vector<std::string>& names, float pageWidth = 750, int defaultIndex = 0,
                  engine::SceneObject* parent = nullptr) {
    Built built;
    built.root = &Box(parent ? *parent : *canvas, "Tabs", {0, 0}, {750, 1334}, false);
    engine::SceneObject& labels = Box(*built.root, "Labels", {0, 1200}, {750, 100}, false);
    engine::SceneObject& contents = Box(*built.root, "Contents", {0, 200}, {pageWidth, 800}, false);
    for (std::size_t i = 0; i < names.size(); ++i) {
      engine::SceneObject& label = Box(labels, "Label" + std::to_string(i), {150.f * i, 0}, {150, 100});
      auto& button = label.AddComponent<engine::Button>();
      auto& switcher = label.AddComponent<orvix::UISwitcher>();
      auto& progress = label.AddComponent<engine::ProgressBar>();
      orvix::UITabContent* content = nullptr;
      if (!names[i].empty()) {
        engine::SceneObject& page = contents.AddChild(names[i]);
        // Anchored to all four edges with no offset, the page takes the container's size, and its
        // anchored position is zero at rest.
        page.AddComponent<engine::RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        page.AddComponent<engine::Image>();
        content = &page.AddComponent<orvix::UITabContent>();
      }
      auto& item = label.AddComponent<orvix::UITabItem>([&](orvix::UITabItem& it) {
        it.button = button;
        it.switcher = switcher;
        it.progressIndicator = progress;
        it.tabContent = content;
      });
      built.items.push_back(&item);
      built.contents.push_back(content);
    }
    cursorObject = &Box(*built.root, "Cursor", {0, 1190}, {10, 10}, false);
    bar = &built.root->AddComponent<Bar>([&](Bar& b) {
      b.defaultIndex = defaultIndex;
      b.cursor = cursorObject->GetComponent<engine::RectTransform>();
    });
    // Subscribed before any frame runs, so the default selection is the first entry in selected.
    bar->onTabSelected.Add([this](orvix::UITabItem* item) { selected.push_back(item->Name()); });
    return built;
  }
  // One flag per item, in the order of the names; an item without content counts as not shown.
  static std::vector<bool> Shown(const Built& built) {
    std::vector<bool> shown;
    for (orvix::UITabContent* content : built.contents) shown.push_back(content && content->IsShown());
    return shown;
  }
  // For index 2 this is (150 * 2 + 75, 1200 + 50) = (375, 1250).
  glm::vec2 LabelCentre(int index) const { return {150.f * index + 75, 1250}; }

  // Refers to the bar built last. A second BuildTabs replaces it and the cursor, while selected
  // keeps growing.
  orvix::UITab* bar = nullptr;
  engine::SceneObject* cursorObject = nullptr;
  std::vector<std::string> selected;
};

}  // namespace controls_test
