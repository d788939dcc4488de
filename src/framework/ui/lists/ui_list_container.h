#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/ui/lists/list_binder.h"

namespace orvix {

// A list binder that a widget keeps in a field and hands its container on every bind; new items copy the first
// item found under the container, which a surplus never destroys.
template <typename T, typename UI>
class UIListContainer : public ListBinder<T, UI> {
 public:
  using typename ListBinder<T, UI>::Updated;
  using typename ListBinder<T, UI>::ElementUpdate;

  void SetList(engine::SceneObject* container, const std::vector<T>& list, Updated updated = {}) {
    this->Bind(container, &list, std::nullopt, std::move(updated));
  }
  void SetList(engine::SceneObject* container, std::vector<T>&& list, Updated updated = {}) {
    this->Bind(container, nullptr, std::move(list), std::move(updated));
  }
  void SetList(engine::SceneObject* container, const std::vector<T>& list, const ElementUpdate& update) {
    this->BindLight(container, list, update);
  }

  engine::SceneObject* ListContainer() const { return this->Container(); }

 protected:
  UI* GetTemplate(const T&, int) override { return this->FirstItem(); }
  UI* LightTemplate() override { return this->FirstItem(); }
  bool KeepsFirstItem() const override { return true; }
};

}  // namespace orvix
