#pragma once

#include "engine/scene/component.h"

namespace engine {

class ProgressBar;

// Which value of a progress bar a target follows.
enum class ProgressSource { Progress, InverseProgress };

// Something that draws a progress bar's value: a filled image, a masked bar, a text. The bar calls UpdateTarget on
// every change of its value.
class ProgressTarget : public Component {
 public:
  static void Reflect(TypeInfo<ProgressTarget>& type);

  ProgressSource source = ProgressSource::Progress;

  virtual void UpdateTarget(const ProgressBar& bar) = 0;

 protected:
  // The bar's value this target follows.
  float Followed(const ProgressBar& bar) const;
};

}  // namespace engine
