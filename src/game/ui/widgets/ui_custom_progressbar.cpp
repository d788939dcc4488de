/*
 * Animates a bar by handing the work to the shared progress helpers, which store the target and
 * run the tween. The overloads differ in which fraction they move to and which numbers the label
 * shows.
 */
#include "game/ui/widgets/ui_custom_progressbar.h"

#include <utility>

#include "game/ui/widgets/progress_animation.h"

namespace game {

void UICustomProgressbar::Reflect(engine::TypeInfo<UICustomProgressbar>& type) { type.Base<orvix::UIProgressBar>(); }

void UICustomProgressbar::SetPercent(float cur, float max, float animDuration, float delay,
                                     std::function<void()> callback) {
  // The label is built once from the final values, so it does not count up during the move.
  AnimateProgress(*this, cur / max, animDuration, delay, std::move(callback), ProgressLabel(cur, max));
}

void UICustomProgressbar::SetProgress(float coefficient, float cur, float max, float animDuration, float delay,
                                      std::function<void()> callback) {
  AnimateWindow(*this, coefficient, cur, max, animDuration, delay, std::move(callback), false);
}

void UICustomProgressbar::SetPercent(float coefficient, float cur, float max, float animDuration, float delay,
                                     std::function<void()> callback) {
  // With coefficient 100, cur 250 and max 300 this shows "50 / 100", where SetProgress shows "250
  // / 300".
  AnimateWindow(*this, coefficient, cur, max, animDuration, delay, std::move(callback), true);
}

}  // namespace game
