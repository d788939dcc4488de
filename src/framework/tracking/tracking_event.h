#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/value.h"

namespace orvix::tracking {

enum class EventType : std::uint8_t { Normal = 0, Ads = 1 };

// An event's parameters by key, in the order they were first added. Values are whole numbers, doubles, booleans or
// texts; a null stays only where an ad event keeps its network or placement on purpose.
using TrackingParameters = engine::OrderedMap<std::string, engine::Value>;

// Parameters as callers write them: key, value, key, value... (see TrackingHelper::ParseParameters).
using PairList = std::vector<engine::Value>;

// One analytics event: a name and its parameters, handed as one object to every sink it is routed to.
class TrackingEvent {
 public:
  static std::shared_ptr<TrackingEvent> Create(std::string name);
  static std::shared_ptr<TrackingEvent> Create(std::string name, int value);
  static std::shared_ptr<TrackingEvent> Create(std::string name, const PairList& contents);
  // The parameters are taken over as they are.
  static std::shared_ptr<TrackingEvent> Create(std::string name, TrackingParameters contents);

  virtual ~TrackingEvent() = default;

  const std::string& Name() const { return name_; }
  // The routing key of the name; the same name always gives the same code.
  int NameCode() const { return nameCode_; }
  EventType Type() const { return type_; }

  // "<name> (key,value)|(key,value)|..." for the log.
  std::string ToString() const;

  // Present only when the event was made with a value; a sink that sees it may send it alone.
  std::optional<int> value;
  TrackingParameters contents;

 protected:
  TrackingEvent(std::string name, EventType type);

 private:
  std::string name_;
  int nameCode_;
  EventType type_;
};

// The stable hash of an event name: 32-bit FNV-1a over its bytes.
int HashName(const std::string& name);

}  // namespace orvix::tracking
