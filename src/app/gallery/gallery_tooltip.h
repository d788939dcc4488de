#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/ui/surfaces/base_tooltip.h"

namespace app {

// The gallery's tooltip: it writes the text it is given into its label. The gallery installs it as the presenter
// of every kind of reward, so the reward cells' info buttons open it.
class GalleryTooltip : public orvix::BaseTooltip {
 public:
  static void Reflect(engine::TypeInfo<GalleryTooltip>& type);

  // The first parameter, a text, is what the tooltip says.
  void SetParams(const orvix::PopupParams& params) override;

  // Makes this tooltip, under the popup name given, the presenter of every kind of reward.
  static void PresentRewards(const std::string& popupName);

  engine::Handle<engine::Text> label;
};

}  // namespace app
