/*
 * Copies the value that the base class picks from the bar, plain or inverse, into an image's fill
 * amount.
 */
#include "engine/surfaces/progress_fill.h"

#include "engine/canvas/image.h"

namespace engine {

void ProgressFill::Reflect(TypeInfo<ProgressFill>& type) {
  type.Base<ProgressTarget>().Field("image", &ProgressFill::image);
}

void ProgressFill::UpdateTarget(const ProgressBar& bar) {
  // A wired image wins over the one on this object, and with neither the update does nothing.
  Image* target = image ? image.Get() : GetComponent<Image>();
  if (target) target->fillAmount = Followed(bar);
}

}  // namespace engine
