#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_description.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

struct FieldDesc;

// Plays an animator description (animators/NAME.json) on its object: one state at a time, its clip's tracks posed
// each update and its events calling methods by name on the object's components; triggers, flags and numbers move
// it between states. Runs on scaled time unless told otherwise; a disabled animator stands still where it is.
// Tracks and events are bound to objects and components at the first start or play, so the object's other
// components may come after the animator.
class Animator : public Component {
 public:
  static void Reflect(TypeInfo<Animator>& type);

  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string name);
  void ResetTrigger(std::string name);
  void SetBool(std::string name, bool value);
  bool GetBool(std::string name) const;
  void SetFloat(std::string name, float value);
  float GetFloat(std::string name) const;
  // Goes to a state at once, from its start.
  void Play(std::string state);
  const std::string& CurrentState() const;
  // In lengths of the clip: 1.5 is halfway through its second play.
  float NormalizedTime() const;
  // Loads another description, from its start state.
  void SetDescription(std::string name);

  // Moves the animator on by seconds of its own time; Update calls it with the frame's delta.
  void Step(float seconds);

  std::string description;  // the NAME of animators/NAME.json
  float speed = 1;
  bool realTime = false;
  // Told the name of each state entered.
  Event<const std::string&> onStateEnter;

  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  // A track or event of the description, tied to the object and component it drives.
  struct BoundTrack {
    const AnimationTrack* track = nullptr;
    Handle<SceneObject> object;
    Handle<Component> component;  // for number fields
    const FieldDesc* field = nullptr;
  };
  struct BoundEvent {
    const AnimationEvent* event = nullptr;
    Handle<Component> receiver;
  };

  void Load();
  void Bind();
  void Enter(int state);
  const AnimatorTransition* NextTransition() const;
  bool Allows(const AnimatorTransition& transition) const;
  void FireEvents(float from, float to, bool includeStart);
  void Pose(float time);
  float ClipTime(float time) const;
  int Parameter(std::string_view name, AnimatorParameter::Type type) const;
  int ParameterToSet(std::string_view name, AnimatorParameter::Type type);

  std::shared_ptr<const AnimatorDescription> loaded_;
  std::vector<float> values_;  // per parameter: trigger and flag 0 or 1, or the number
  std::vector<std::vector<BoundTrack>> tracks_;
  std::vector<std::vector<BoundEvent>> events_;
  bool bound_ = false;
  int state_ = -1;
  float time_ = 0;     // since the state was entered, in clip seconds
  bool fresh_ = true;  // no update has run in this state yet
  bool started_ = false;
};

}  // namespace engine
