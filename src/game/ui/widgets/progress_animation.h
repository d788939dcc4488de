#pragma once

#include <functional>
#include <string>

#include "framework/ui/progress/ui_progress_bar.h"

namespace game {

// "3 / 10", "2.5 / 4": both numbers in their shortest general form.
std::string ProgressLabel(float cur, float max);

// Moves a bar's fill from its last fraction to the new one after the delay, relabelling it at each step with the
// step's fill. The new fraction is stored at once, clamped to 0..1; the tween belongs to the bar.
engine::Tween AnimateProgress(orvix::UIProgressBar& bar, float newPercent, float animDuration, float delay,
                              std::function<void()> callback, std::function<std::string(float fill)> label);

// With one label throughout.
engine::Tween AnimateProgress(orvix::UIProgressBar& bar, float newPercent, float animDuration, float delay,
                              std::function<void()> callback, std::string label);

// Progress inside the last coefficient units below max (coefficient 100, cur 250, max 300: half full), labelled
// with the whole values or, with windowLabel, with the values inside that window.
engine::Tween AnimateWindow(orvix::UIProgressBar& bar, float coefficient, float cur, float max, float animDuration,
                            float delay, std::function<void()> callback, bool windowLabel);

}  // namespace game
