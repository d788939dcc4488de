/*
 * Gives targets their choice between a bar's plain and inverse value, so that subclasses draw the
 * result without checking source themselves.
 */
#include "engine/surfaces/progress_target.h"

#include "engine/surfaces/progress_bar.h"

namespace engine {

void ProgressTarget::Reflect(TypeInfo<ProgressTarget>& type) {
  type.Base<Component>().Field("source", &ProgressTarget::source);
}

float ProgressTarget::Followed(const ProgressBar& bar) const {
  return source == ProgressSource::InverseProgress ? bar.InverseValue() : bar.Value();
}

}  // namespace engine
