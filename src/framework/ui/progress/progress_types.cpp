#include "framework/ui/progress/progress_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/progress/keep_square_ratio.h"
#include "framework/ui/progress/optimized_progress_target_image.h"
#include "framework/ui/progress/ui_language_button.h"
#include "framework/ui/progress/ui_progress.h"
#include "framework/ui/progress/ui_progress_bar.h"
#include "framework/ui/progress/ui_progress_reward.h"
#include "framework/ui/progress/ui_unlock_content.h"
#include "framework/ui/progress/ui_unlock_contents.h"
#include "framework/ui/progress/ui_user_progress.h"
#include "framework/ui/progress/ui_user_progress_list.h"
#include "framework/ui/progress/ui_user_progress_scroller.h"
#include "framework/ui/progress/ui_version_text.h"

namespace orvix {

void RegisterUIProgressTypes() {
  engine::types::Register<UIProgressBar>("UIProgressBar");
  engine::types::Register<UIProgress>("UIProgress");
  engine::types::Register<OptimizedProgressTargetImage>("OptimizedProgressTargetImage");
  engine::types::Register<UIUnlockContent>("UIUnlockContent");
  engine::types::Register<UIUnlockContents>("UIUnlockContents");
  engine::types::Register<UILanguageButton>("UILanguageButton");
  engine::types::Register<UIVersionText>("UIVersionText");
  engine::types::Register<KeepSquareRatio>("KeepSquareRatio");
  engine::types::Register<UIProgressReward>("UIProgressReward");
  engine::types::Register<UIUserProgress>("UIUserProgress");
  engine::types::Register<UIUserProgressList>("UIUserProgressList");
  engine::types::Register<UIUserProgressScroller>("UIUserProgressScroller");
}

}  // namespace orvix
