/*
 * Shows points against a requirement, filling text and bar separately when the requirement is not
 * positive: 30 of 0 reads "30 / 0" with a full bar.
 */
#include "framework/panels/season/season_points.h"

#include <string>

namespace orvix {

void ShowPassPoints(UIProgress& progress, std::int64_t points, std::int64_t require) {
  if (require > 0) {
    progress.SetProgress(points, require, 0);
    return;
  }
  progress.SetText(std::to_string(points) + " / " + std::to_string(require));
  if (progress.progressBar) progress.progressBar->SetPercent(1.f, 0, 0, {});
}

}  // namespace orvix
