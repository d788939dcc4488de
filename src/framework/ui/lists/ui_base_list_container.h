#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/ui/lists/list_binder.h"

namespace orvix {

// A list binder as a scene component: the designer sets the container and the item to copy (a separate object,
// so a surplus may destroy every item). A concrete binder registers its fields with ReflectBinder.
template <typename T, typename UI>
class UIBaseListContainer : public engine::Component, public ListBinder<T, UI> {
 public:
  using typename ListBinder<T, UI>::Updated;
  using typename ListBinder<T, UI>::ElementUpdate;

  template <typename Derived>
  static void ReflectBinder(engine::TypeInfo<Derived>& type) {
    using Self = UIBaseListContainer<T, UI>;
    type.Field("container", static_cast<engine::Handle<engine::SceneObject> Derived::*>(&Self::container))
        .Field("template", static_cast<engine::Handle<UI> Derived::*>(&Self::template_))
        .Field("destroyRedundant", static_cast<bool Derived::*>(&Self::destroyRedundant))
        .Field("replaceTemplate", static_cast<bool Derived::*>(&Self::replaceTemplate));
  }

  engine::Handle<engine::SceneObject> container;
  engine::Handle<UI> template_;

  void SetList(const std::vector<T>& list, Updated updated = {}) {
    this->Bind(container.Get(), &list, std::nullopt, std::move(updated));
  }
  void SetList(std::vector<T>&& list, Updated updated = {}) {
    this->Bind(container.Get(), nullptr, std::move(list), std::move(updated));
  }
  void SetList(engine::SceneObject* containerObject, const std::vector<T>& list, const ElementUpdate& update) {
    this->BindLight(containerObject, list, update);
  }

 protected:
  UI* GetTemplate(const T&, int) override { return template_.Get(); }
  UI* LightTemplate() override { return template_.Get(); }
  bool KeepsFirstItem() const override { return false; }
};

}  // namespace orvix
