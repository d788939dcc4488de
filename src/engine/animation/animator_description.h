#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/tween/ease.h"

namespace engine {

class LoadContext;

// The parsed form of an animator content file (animators/NAME.json): parameters, and states that each play a clip
// and leave for another state on triggers, flags, numbers or the clip's end. Shared by every animator that uses it.
// The file:
//   {"parameters": {"Play": "trigger", "Touch": "bool", "Delay": {"type": "float", "default": 0.5}},
//    "start": "Idle",
//    "states": {
//      "Idle": {"length": 1, "loop": true, "speed": 1,
//               "tracks": [{"path": "Icon", "property": "scale", "ease": "OutBack", "keys": [[0, 1], [0.5, [1, 2,
//               1]]]}], "events": [{"time": 0.5, "method": "Bump", "component": "Chest", "argument": 2}],
//               "transitions": [{"to": "Open", "trigger": "Play"}, {"to": "Held", "when": {"Touch": true}},
//                               {"to": "Far", "when": {"Delay": {"above": 0.5}}}, {"to": "Idle", "exitTime": 1}]}},
//    "anyState": [{"to": "Idle", "trigger": "Reset"}]}
// Track properties: position, localPosition, rotation (local Euler degrees, keyed past 360 as written), scale (a
// number or three), alpha (through the canvas), active (true or false, held until the next key), and
// "Class.field" for a number field of a component.
struct AnimatorParameter {
  enum class Type { Trigger, Bool, Float };
  std::string name;
  Type type = Type::Trigger;
  float defaultValue = 0;  // bools: 0 or 1
};

struct AnimationTrack {
  enum class Property { Position, LocalPosition, Rotation, Scale, Alpha, Active, Float };
  struct Key {
    float time = 0;
    glm::vec3 value{0};  // single numbers and flags in x
  };
  std::string path;  // below the animated object; empty for the object itself
  Property property = Property::Position;
  std::string component;  // for Float
  std::string field;      // for Float
  Ease ease = Ease::Linear;
  std::vector<Key> keys;
  std::string where;  // file and place, for errors found when binding

  glm::vec3 Sample(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string method;
  std::string component;  // a class name, or empty for the first component that has the method
  std::optional<Value> argument;
  std::string where;
};

struct AnimatorCondition {
  enum class Test { IsTrue, IsFalse, Above, Below };
  int parameter = 0;
  Test test = Test::IsTrue;
  float threshold = 0;
};

struct AnimatorTransition {
  int to = 0;
  int trigger = -1;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // in lengths of the state's clip: 1 is the end of its first play
};

struct AnimatorState {
  std::string name;
  float length = 0;
  bool loop = false;
  float speed = 1;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // by time
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorDescription {
  std::string file;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  int start = 0;

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  // Reads and checks a description; throws LoadError naming the file and the place.
  static AnimatorDescription Parse(const Value& value, LoadContext& context);
  // animators/NAME.json, read once and shared.
  static std::shared_ptr<const AnimatorDescription> Load(std::string_view name);
};

// Descriptions are read once; an editor or a test that changes files forgets them.
void ForgetAnimatorDescriptions();

}  // namespace engine
