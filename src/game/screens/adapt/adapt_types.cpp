/*
 * Registers the screen-fitting types with the engine's type registry, each under a text name that
 * matches its C++ class name. The four row types of the ratio tables come first, followed by the
 * adapter base and the three adapters that read those tables. The remaining components stand alone
 * and share no base here but the engine's component. The names are separate literals, so renaming
 * a class does not change the name it is registered under.
 */
#include "game/screens/adapt/adapt_types.h"

#include "engine/core/reflection.h"
#include "game/screens/adapt/camera_ratio_adapter.h"
#include "game/screens/adapt/canvas_ratio_adapter.h"
#include "game/screens/adapt/check_purchase_main_view.h"
#include "game/screens/adapt/detect_resolution.h"
#include "game/screens/adapt/fade_loading_control.h"
#include "game/screens/adapt/find_camera.h"
#include "game/screens/adapt/hide_when_enable.h"
#include "game/screens/adapt/hide_when_show_popup.h"
#include "game/screens/adapt/ratio_data.h"
#include "game/screens/adapt/rect_ratio_adapter.h"
#include "game/screens/adapt/screen_ratio_adapter.h"

namespace game {

// The keep-alive component of the scenes is the framework's "DontDestroy".
void RegisterAdaptTypes() {
  engine::types::Register<CameraBaseData>("CameraBaseData");
  engine::types::Register<CameraRatioData>("CameraRatioData");
  engine::types::Register<CanvasRatioData>("CanvasRatioData");
  engine::types::Register<RectRatioData>("RectRatioData");
  // The base is registered as well as its three subclasses; its own OnRatioChanged does nothing.
  engine::types::Register<ScreenRatioAdapter>("ScreenRatioAdapter");
  engine::types::Register<CameraRatioAdapter>("CameraRatioAdapter");
  engine::types::Register<CanvasRatioAdapter>("CanvasRatioAdapter");
  engine::types::Register<RectRatioAdapter>("RectRatioAdapter");
  engine::types::Register<DetectResolution>("DetectResolution");
  engine::types::Register<FindCamera>("FindCamera");
  engine::types::Register<FadeLoadingControl>("FadeLoadingControl");
  engine::types::Register<HideWhenEnable>("HideWhenEnable");
  engine::types::Register<HideWhenShowPopup>("HideWhenShowPopup");
  engine::types::Register<CheckPurchaseMainView>("CheckPurchaseMainView");
}

}  // namespace game
