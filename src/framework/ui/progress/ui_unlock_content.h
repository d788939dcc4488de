#pragma once

#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/data/unlock/unlock_content_detail.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One content that a step unlocks: its name, and its model when it has one, else its icon.
class UIUnlockContent : public BaseUIData<std::shared_ptr<UnlockContentDetail>> {
 public:
  static void Reflect(engine::TypeInfo<UIUnlockContent>& type);

  // A model replaces the one shown before, which stays under the container switched off.
  void SetData(std::shared_ptr<UnlockContentDetail> detail) override;

  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::SceneObject> modelContainer;
  engine::Handle<engine::SceneObject> model;

 private:
  engine::LocalizedText* NameTerm();
  void ShowModel(const engine::TemplateName& modelTemplate);

  engine::Handle<engine::LocalizedText> nameTerm_;
  bool nameTermLooked_ = false;
};

}  // namespace orvix
