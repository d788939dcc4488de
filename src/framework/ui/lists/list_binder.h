#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// What both list binders share: element i of the bound list is shown by item widget i of a container. Items found
// under the container are reused in hierarchy order, more are cloned from a template as the list grows, and the
// surplus is hidden or destroyed. Outside replace mode a list that keeps its length binds without making or
// destroying a scene object.
template <typename T, typename UI>
class ListBinder {
  static_assert(std::is_base_of_v<BaseUIData<T>, UI>);

 public:
  using Updated = std::function<void(UI&)>;
  using ElementUpdate = std::function<void(const T&, UI&, int)>;

  virtual ~ListBinder() = default;

  // The item widgets in binding order; a destroyed one tests false until the next bind gathers them afresh.
  const std::vector<engine::Handle<UI>>& UIList() const { return uiList_; }
  // The caller's list as last bound: a view, so a change the caller makes afterwards shows here, though not on the
  // items until the next bind. A list handed over as a temporary is kept by the binder.
  const std::vector<T>& List() const { return list_ ? *list_ : empty_; }

  bool destroyRedundant = false;
  bool replaceTemplate = false;
  Updated onUpdated;

  void UpdateItem(const T& element, int index) {
    if (index >= Count()) Append(element, index);
    ShowAndBind(element, index);
  }

  void UpdateItemWithReplaceTemplate(const T& element, int index) {
    if (index < Count()) {
      // The template is asked for before the old item goes, so the base rule copies it for element 0.
      UI* clone = CloneOf(GetTemplate(element, index));
      oldUIList_.push_back(uiList_[static_cast<std::size_t>(index)]);
      uiList_[static_cast<std::size_t>(index)] = clone;
    } else {
      Append(element, index);
    }
    ShowAndBind(element, index);
  }

  void CheckRedundant(const std::vector<T>& list) {
    for (int index = static_cast<int>(list.size()); index < Count(); ++index) {
      UI* item = uiList_[static_cast<std::size_t>(index)].Get();
      if (!item) continue;
      if (destroyRedundant && !(KeepsFirstItem() && index == 0)) {
        item->Owner().Destroy();
      } else {
        item->Owner().SetActive(false);
      }
    }
  }

 protected:
  // The item to copy for an element that has no item yet.
  virtual UI* GetTemplate(const T& element, int index) = 0;
  // The item the lighter bind copies, whatever the element.
  virtual UI* LightTemplate() = 0;
  // A binder whose template is its first item hides that item instead of destroying it.
  virtual bool KeepsFirstItem() const = 0;

  void Bind(engine::SceneObject* container, const std::vector<T>* list, std::optional<std::vector<T>> owned,
            Updated updated) {
    uiList_.clear();
    if (!container || container->IsDestroying()) return;
    onUpdated = std::move(updated);
    Gather(*container, true);
    oldUIList_.clear();
    Keep(list, std::move(owned));
    container_ = container;
    for (int index = 0; index < static_cast<int>(List().size()); ++index) {
      const T& element = List()[static_cast<std::size_t>(index)];
      if (replaceTemplate) {
        UpdateItemWithReplaceTemplate(element, index);
      } else {
        UpdateItem(element, index);
      }
    }
    for (const engine::Handle<UI>& old : oldUIList_) {
      if (old) old->Owner().Destroy();
    }
    oldUIList_.clear();
    CheckRedundant(List());
  }

  // The lighter bind: the caller's function binds each item, SetData is not called, and the items are gathered
  // (active ones only) just once.
  void BindLight(engine::SceneObject* container, const std::vector<T>& list, const ElementUpdate& update) {
    if (!container) return;
    if (uiList_.empty()) Gather(*container, false);
    container_ = container;
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
      if (index >= Count()) uiList_.push_back(CloneOf(LightTemplate()));
      UI* item = uiList_[static_cast<std::size_t>(index)].Get();
      if (!item) continue;
      item->Owner().SetActive(true);
      if (update) update(list[static_cast<std::size_t>(index)], *item, index);
    }
    CheckRedundant(list);
  }

  UI* FirstItem() const { return uiList_.empty() ? nullptr : uiList_.front().Get(); }
  engine::SceneObject* Container() const { return container_.Get(); }

 private:
  int Count() const { return static_cast<int>(uiList_.size()); }

  // A temporary list is kept here; a list the caller keeps is only pointed at (also when it is the kept one).
  void Keep(const std::vector<T>* list, std::optional<std::vector<T>> owned) {
    if (owned) {
      owned_ = std::move(owned);
      list_ = &*owned_;
    } else if (!owned_ || list != &*owned_) {
      owned_.reset();
      list_ = list;
    }
  }

  // Items destroyed earlier in this frame are still in the tree until its end; bound again, they would vanish.
  void Gather(engine::SceneObject& container, bool includeInactive) {
    for (UI* item : container.GetComponentsInChildren<UI>(includeInactive)) {
      if (!IsLeaving(container, item->Owner())) uiList_.emplace_back(item);
    }
  }

  static bool IsLeaving(const engine::SceneObject& container, const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at && at != &container; at = at->Parent()) {
      if (at->IsDestroying()) return true;
    }
    return false;
  }

  void Append(const T& element, int index) { uiList_.push_back(CloneOf(GetTemplate(element, index))); }

  // A copy of the template as the container's last child; null when there is no template to copy.
  UI* CloneOf(UI* templateItem) {
    if (!container_) return nullptr;
    if (!templateItem) {
      engine::LogError("The list under {} has no item to copy for its next element", container_->Path());
      return nullptr;
    }
    engine::SceneObject& clone = engine::scene::Clone(templateItem->Owner(), container_.Get());
    return clone.GetComponent<UI>();
  }

  void ShowAndBind(const T& element, int index) {
    UI* item = uiList_[static_cast<std::size_t>(index)].Get();
    if (!item) return;
    item->Owner().SetActive(true);
    item->SetData(element);
    if (onUpdated) onUpdated(*item);
  }

  std::vector<engine::Handle<UI>> uiList_;
  std::vector<engine::Handle<UI>> oldUIList_;
  engine::Handle<engine::SceneObject> container_;
  const std::vector<T>* list_ = nullptr;
  std::optional<std::vector<T>> owned_;
  inline static const std::vector<T> empty_{};
};

}  // namespace orvix
