#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/sprite_info.h"
#include "engine/canvas/text.h"
#include "engine/core/color.h"
#include "framework/ui/controls/switchers/ui_switch_target.h"

namespace orvix {

// Tints the image beside it: `on` colour when on, `off` colour when off.
class UISwitchColorTarget : public UISwitchTarget {
 public:
  static void Reflect(engine::TypeInfo<UISwitchColorTarget>& type);

  void SetOn(bool value) override;

  engine::Color on{1, 1, 1, 1};
  engine::Color off{1, 0, 0, 1};

 private:
  engine::Image* FindImage();

  engine::Handle<engine::Image> _image;
  bool imageLooked_ = false;
};

// Gives the image beside it the `on` or the `off` sprite.
class UISwitchImageTarget : public UISwitchTarget {
 public:
  static void Reflect(engine::TypeInfo<UISwitchImageTarget>& type);

  void SetOn(bool value) override;

  engine::SpriteName on;
  engine::SpriteName off;

 private:
  engine::Image* FindImage();

  engine::Handle<engine::Image> _image;
  bool imageLooked_ = false;
};

// Shows the `on` or the `off` text in the label beside it: as a term when the label is localised, as it is
// otherwise.
class UISwitchTextTarget : public UISwitchTarget {
 public:
  static void Reflect(engine::TypeInfo<UISwitchTextTarget>& type);

  void SetOn(bool value) override;

  std::string on;
  std::string off;

 private:
  void FindLabel();

  engine::Handle<engine::Text> _target;
  engine::Handle<engine::LocalizedText> _targetLoc;
  bool labelLooked_ = false;
};

}  // namespace orvix
