/*
 * Shows the packages of one store group as a list of package widgets. While enabled it observes
 * the store under the group's id, and each notice reads the active packages again, hands them to
 * the container, sorts the widgets if asked and restarts the refresh count-down. The container
 * picks a widget template for each package and keeps custom ones under a hidden holder of its own,
 * which lives until the group is destroyed.
 */
#include "framework/ads/packages/ui_iap_package_group.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/player/store/user_store.h"

namespace orvix {
namespace {

// Paid packages in stock first, then free ones, then sold-out paid ones; a
// widget without a package last.
int StatusKey(const UIIAPPackage& widget) {
  const std::shared_ptr<InStorePackage>& package = widget.GetInStorePackage();
  std::shared_ptr<IAPPackage> detail = package ? package->Detail() : nullptr;
  // Covers a missing package as well as a package without a detail.
  if (!detail) return -2;
  if (detail->free) return 0;
  return package->OutStock() ? -1 : 1;
}

}  // namespace

UIIAPPackage* UIIAPPackageGroup::UIPackageContainer::GetTemplate(const std::shared_ptr<InStorePackage>& package,
                                                                 int index) {
  std::shared_ptr<IAPPackage> detail = package ? package->Detail() : nullptr;
  if (detail && !detail->customTemplate.name.empty()) {
    // A custom template that yields no widget falls through to the list's usual one.
    if (UIIAPPackage* custom = CustomTemplate(detail->customTemplate.name)) return custom;
  }
  return UIListContainer::GetTemplate(package, index);
}

UIIAPPackage* UIIAPPackageGroup::UIPackageContainer::CustomTemplate(const std::string& templateName) {
  if (!holder_) {
    engine::SceneObject& holder = engine::World::Get().CreateObject("UIIAPPackage Templates");
    // Switched off before anything is put under it, so the templates inside do not show up in the
    // scene.
    holder.SetActive(false);
    holder_ = &holder;
  }
  for (const auto& child : holder_->Children()) {
    // An object marked for destruction can still be among the children and must not be handed out
    // as a template.
    if (child->Name() == templateName && !child->IsDestroying()) return child->GetComponent<UIIAPPackage>();
  }
  engine::SceneObject& made = engine::scene::Instantiate(templateName, holder_.Get());
  // The search above goes by this name; without it each call would instantiate another copy.
  made.SetName(templateName);
  auto* widget = made.GetComponent<UIIAPPackage>();
  if (!widget) {
    engine::LogError("Package template {} has no UIIAPPackage", templateName);
    // The null result makes GetTemplate fall back, and the next request for this name tries again.
    made.Destroy();
  }
  return widget;
}

void UIIAPPackageGroup::UIPackageContainer::DestroyTemplates() {
  // The holder is made in the world and not under this group, so it has to be destroyed
  // explicitly.
  if (holder_) holder_->Destroy();
}

void UIIAPPackageGroup::Reflect(engine::TypeInfo<UIIAPPackageGroup>& type) {
  type.Base<engine::Component>()
      .Field("groupId", &UIIAPPackageGroup::groupId)
      .Field("refreshTime", &UIIAPPackageGroup::refreshTime)
      .Field("statusSort", &UIIAPPackageGroup::statusSort);
}

void UIIAPPackageGroup::OnEnable() {
  // An id of -1 means no group is set, and the widget then never subscribes.
  if (groupId.id == -1) return;
  std::shared_ptr<UserStore> store = UserStore::Ins();
  if (!store) return;
  group = store->FindGroup(groupId.id);
  store_ = store;
  store->Subscribe(*this, {std::to_string(groupId.id)});
}

void UIIAPPackageGroup::OnDisable() {
  if (std::shared_ptr<BaseUserData> store = store_.lock()) store->Unsubscribe(*this);
  store_.reset();
}

void UIIAPPackageGroup::OnDestroy() { container.DestroyTemplates(); }

void UIIAPPackageGroup::OnNotify(IObservable&, std::span<const std::string>) {
  std::shared_ptr<UserStore> store = UserStore::Ins();
  if (!store) return;
  group = store->FindGroup(groupId.id);
  std::vector<std::shared_ptr<InStorePackage>> packages;
  // Without a group the list stays empty, and SetList is still called with it.
  if (group) packages = store->FindActiveInGroup(groupId.id);
  container.SetList(&Owner(), std::move(packages));
  if (statusSort) SortByStatus();
  // Called after the sort, so an override finds the widgets in their final order.
  OnPostUpdatePackages();
  if (refreshTime) {
    std::shared_ptr<IAPPackageGroup> detail = group ? group->Detail() : nullptr;
    refreshTime->Owner().SetActive(detail && detail->refreshConfig.enabled);
    if (group) refreshTime->StartWithDuration(static_cast<float>(group->LastSeconds()));
  }
}

void UIIAPPackageGroup::SortByStatus() {
  std::vector<UIIAPPackage*> widgets;
  for (const engine::Handle<UIIAPPackage>& widget : container.UIList()) {
    if (widget) widgets.push_back(widget.Get());
  }
  // Equal keys keep their list order.
  std::vector<std::pair<int, std::size_t>> order;
  // Keys are negated so that an ascending sort puts the highest first, and the index settles ties.
  // Free, paid and sold-out widgets in that order have keys 0, 1 and -1, giving the pairs (0,0),
  // (-1,1) and (1,2); sorted, that is paid, free, sold-out.
  for (std::size_t i = 0; i < widgets.size(); ++i) order.emplace_back(-StatusKey(*widgets[i]), i);
  std::sort(order.begin(), order.end());
  std::vector<UIIAPPackage*> sorted;
  for (const auto& [key, index] : order) sorted.push_back(widgets[index]);
  widgets = std::move(sorted);
  for (int position = 0; position < static_cast<int>(widgets.size()); ++position) {
    // Positions are filled from 0 upward, so moving a later widget does not disturb those already
    // placed.
    widgets[static_cast<std::size_t>(position)]->Owner().SetSiblingIndex(position);
  }
}

}  // namespace orvix
