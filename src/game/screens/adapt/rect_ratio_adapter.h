#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "game/screens/adapt/ratio_data.h"
#include "game/screens/adapt/screen_ratio_adapter.h"

namespace game {

// Places its object's canvas rectangle by the table row nearest to the screen's shape, for a part of a view that
// keeps near what the camera shows: on a tall screen the level's boosters rise toward the tray.
class RectRatioAdapter : public ScreenRatioAdapter {
 public:
  static void Reflect(engine::TypeInfo<RectRatioAdapter>& type);

  void OnCreate() override;
  void OnRatioChanged(float ratio) override;

  std::vector<RectRatioData> ratioList;

 private:
  engine::Handle<engine::RectTransform> rect_;
};

}  // namespace game
