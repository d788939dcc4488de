#include "framework/ui/progress/ui_unlock_content.h"

#include <glm/glm.hpp>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace orvix {

void UIUnlockContent::Reflect(engine::TypeInfo<UIUnlockContent>& type) {
  type.Base<engine::Component>()
      .Field("nameText", &UIUnlockContent::nameText)
      .Field("icon", &UIUnlockContent::icon)
      .Field("modelContainer", &UIUnlockContent::modelContainer);
}

engine::LocalizedText* UIUnlockContent::NameTerm() {
  if (!nameTermLooked_ && nameText) {
    nameTermLooked_ = true;
    nameTerm_ = nameText->Owner().GetComponent<engine::LocalizedText>();
  }
  return nameTerm_.Get();
}

void UIUnlockContent::SetData(std::shared_ptr<UnlockContentDetail> detail) {
  if (!detail) return;
  if (engine::LocalizedText* term = NameTerm()) {
    term->SetTerm(detail->DisplayName());
  } else if (nameText) {
    nameText->SetText(detail->DisplayName());
  }
  if (icon) icon->SetSprite(detail->Icon().name);
  const engine::TemplateName modelTemplate = detail->Template();
  if (modelContainer && !modelTemplate.name.empty()) {
    ShowModel(modelTemplate);
  } else if (icon && !detail->Icon().name.empty()) {
    if (modelContainer) modelContainer->SetActive(false);
    icon->Owner().SetActive(true);
    icon->SetSprite(detail->Icon().name);
  }
}

void UIUnlockContent::ShowModel(const engine::TemplateName& modelTemplate) {
  if (icon) icon->Owner().SetActive(false);
  if (model) model->SetActive(false);
  modelContainer->SetActive(true);
  engine::SceneObject& copy = engine::scene::Instantiate(modelTemplate.name, modelContainer.Get());
  copy.SetLocalPosition(glm::vec3(0));
  copy.SetLocalScale(glm::vec3(1));
  model = &copy;
}

}  // namespace orvix
