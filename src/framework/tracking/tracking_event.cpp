/*
 * Builds events and gives each name the code the hub routes by; pair lists are filtered by
 * TrackingHelper on the way in, ready parameters are not.
 */
#include "framework/tracking/tracking_event.h"

#include <utility>

#include "framework/tracking/tracking_helper.h"

namespace orvix::tracking {

int HashName(const std::string& name) {
  // The arithmetic wraps at 32 bits, and the unsigned byte keeps characters above 127 from being
  // sign-extended. An empty name gives 2166136261, which is -2128831035 as an int.
  std::uint32_t hash = 2166136261u;
  for (unsigned char byte : name) {
    hash ^= byte;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

// nameCode_ is computed from name_, so name_ has to stay declared before it.
TrackingEvent::TrackingEvent(std::string name, EventType type)
    : name_(std::move(name)), nameCode_(HashName(name_)), type_(type) {}

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string name) {
  return std::shared_ptr<TrackingEvent>(new TrackingEvent(std::move(name), EventType::Normal));
}

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string name, int value) {
  std::shared_ptr<TrackingEvent> made = Create(std::move(name));
  made->value = value;
  return made;
}

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string name, const PairList& contents) {
  return Create(std::move(name), TrackingHelper::ParseParameters(contents));
}

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string name, TrackingParameters contents) {
  std::shared_ptr<TrackingEvent> made = Create(std::move(name));
  made->contents = std::move(contents);
  return made;
}

std::string TrackingEvent::ToString() const {
  // The optional value field is not part of the text.
  std::string text = "<" + name_ + "> ";
  for (const auto& [key, parameter] : contents) {
    text += "(" + key + "," + TrackingHelper::ParameterText(parameter) + ")|";
  }
  return text;
}

}  // namespace orvix::tracking
