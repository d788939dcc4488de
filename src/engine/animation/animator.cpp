/*
 * Plays a loaded description on an object and the objects below it: states with tracks and events,
 * joined by transitions that parameters drive. Load takes the description and the parameters'
 * defaults, and Bind resolves paths and classes to objects once for each load. Step then takes at
 * most one transition, advances the time, fires the events passed and poses the objects. The
 * setters only change values_, which the next Step reads. state_ indexes the description's states,
 * tracks_ and events_ alike.
 */
#include "engine/animation/animator.h"

#include <any>
#include <cmath>
#include <exception>

#include "engine/core/load_context.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_alpha.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;

// A loop of almost no length must not fire its events without end in one update.
constexpr int kMaxLoopsPerUpdate = 64;

const char* TypeName(AnimatorParameter::Type type) {
  switch (type) {
    case AnimatorParameter::Type::Trigger: return "trigger";
    case AnimatorParameter::Type::Bool: return "bool";
    case AnimatorParameter::Type::Float: return "float";
  }
  return "";
}

// Bool, int and float keep their own types; a value of another kind is read as a string.
std::any ToArgument(const Value& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsInt()) return value.AsInt();
  if (value.IsFloat()) return value.AsFloat();
  return value.AsString();
}

// The first component of the object that is of the class, or has the method when no class is named.
Component* FindReceiver(SceneObject& object, const std::string& className, const std::string& method) {
  // Without a class the search goes by method. An empty method then matches nothing, which is the
  // case for a float track that names no class.
  const TypeDesc* wanted = className.empty() ? nullptr : types::Find(className);
  for (const auto& component : object.Components()) {
    const TypeDesc* type = types::OfObject(*component);
    if (!type) continue;
    if (wanted ? type->IsA(*wanted) : (!method.empty() && type->FindMethod(method))) return component.get();
  }
  return nullptr;
}

}  // namespace

void Animator::Reflect(TypeInfo<Animator>& type) {
  type.Base<Component>()
      .Field("description", &Animator::description)
      .Field("speed", &Animator::speed)
      .Field("realTime", &Animator::realTime)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("Play", &Animator::Play)
      .Method("SetDescription", &Animator::SetDescription);
}

void Animator::OnCreate() {
  // A parameter set earlier may have loaded the description already; loading again would put its
  // value back to the default.
  if (!loaded_) Load();
}

void Animator::Start() {
  started_ = true;
  if (!loaded_) return;
  Bind();
  // Poses at once, so the objects need not wait for an update to take the state's look.
  Pose(time_);
}

void Animator::Update() { Step(realTime ? time::RealDelta() : time::Delta()); }

// Before Start the new description is only loaded, and Start binds and poses it. Afterwards both
// happen here. An empty name leaves nothing loaded, and the objects keep their last pose.
void Animator::SetDescription(std::string name) {
  description = std::move(name);
  Load();
  if (started_ && loaded_) {
    Bind();
    Pose(0);
  }
}

// Clears the old state first, so with an empty name the animator stands idle: Step returns while
// loaded_ is null. Parameters go back to their defaults, and entering the start state raises
// onStateEnter from within this call.
void Animator::Load() {
  loaded_.reset();
  bound_ = false;
  state_ = -1;
  if (description.empty()) return;
  std::shared_ptr<const AnimatorDescription> loaded = AnimatorDescription::Load(description);
  loaded_ = loaded;
  values_.clear();
  // Values are kept in the order of the description's parameters, so an index from FindParameter,
  // a trigger or a condition fits both.
  for (const AnimatorParameter& parameter : loaded_->parameters) values_.push_back(parameter.defaultValue);
  Enter(loaded_->start);
}

void Animator::Bind() {
  if (bound_ || !loaded_) return;
  // Set before the work, so that a track or event that cannot be bound is logged once, not at each
  // update. It is then left out, and the others still play.
  bound_ = true;
  // One list for each state, even if empty, so state_ can index them without a check.
  tracks_.assign(loaded_->states.size(), {});
  events_.assign(loaded_->states.size(), {});
  SceneObject& owner = Owner();
  for (std::size_t s = 0; s < loaded_->states.size(); ++s) {
    const AnimatorState& state = loaded_->states[s];
    for (const AnimationTrack& track : state.tracks) {
      SceneObject* object = track.path.empty() ? &owner : owner.Find(track.path);
      if (!object) {
        LogError("{}: {} has no object \"{}\"", track.where, owner.Path(), track.path);
        continue;
      }
      BoundTrack bound{&track, object, nullptr, nullptr};
      if (track.property == Property::Alpha && !HasAlphaAccess()) {
        LogError("{}: alpha needs the canvas, which is not there", track.where);
        continue;
      }
      // Only float tracks need a component; the other properties act on the object itself.
      if (track.property == Property::Float) {
        Component* component = FindReceiver(*object, track.component, "");
        if (!component) {
          LogError("{}: {} has no {}", track.where, object->Path(), track.component);
          continue;
        }
        bound.component = component;
        bound.field = types::OfObject(*component)->FindField(track.field);
      }
      tracks_[s].push_back(bound);
    }
    for (const AnimationEvent& event : state.events) {
      // Events look for their receiver on the animator's own object, while tracks may reach
      // objects below it by path.
      Component* receiver = FindReceiver(owner, event.component, event.method);
      const MethodDesc* method = receiver ? types::OfObject(*receiver)->FindMethod(event.method) : nullptr;
      if (!method) {
        LogError("{}: no component of {} has a method \"{}\"", event.where, owner.Path(), event.method);
        continue;
      }
      // An event passes one argument or none, so a method with two parameters is refused here in
      // either case.
      if (method->arity != (event.argument ? 1 : 0)) {
        LogError("{}: {} takes {} arguments", event.where, event.method, method->arity);
        continue;
      }
      events_[s].push_back({&event, receiver});
    }
  }
}

// Starts a state from time 0, also when it is the current one. The listeners are called last, so
// they see the new state and time. Posing is left to the caller.
void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  fresh_ = true;
  onStateEnter.Raise(loaded_->states[static_cast<std::size_t>(state)].name);
}

void Animator::Step(float seconds) {
  if (!loaded_) return;
  Bind();
  if (const AnimatorTransition* transition = NextTransition()) {
    // The trigger is used up by the transition it allows; one that allows none stays set until
    // ResetTrigger or a later transition. It is cleared before Enter, so a listener that sets it
    // again keeps it set.
    if (transition->trigger >= 0) values_[static_cast<std::size_t>(transition->trigger)] = 0;
    Enter(transition->to);
  }
  const AnimatorState& state = loaded_->states[static_cast<std::size_t>(state_)];
  int entered = state_;
  float before = time_;
  // The state just entered already gets this update's time. Negative speeds hold the time still
  // instead of running it back: 0.1 s at speed 2 in a state of speed 0.5 adds 0.1, at speed -2 it
  // adds 0.
  time_ += std::max(seconds * speed * state.speed, 0.f);
  FireEvents(before, time_, fresh_);
  fresh_ = false;
  // An event may have moved the animator elsewhere, which posed it already.
  if (state_ == entered && loaded_) Pose(time_);
}

// Transitions from any state are tried before the current state's own, and the first allowed one
// in the description's order wins.
const AnimatorTransition* Animator::NextTransition() const {
  for (const AnimatorTransition& transition : loaded_->anyState) {
    // Without this a condition that stays true would re-enter the current state at each update.
    // One with a trigger may restart it, since the trigger is used up.
    if (transition.to == state_ && transition.trigger < 0) continue;
    if (Allows(transition)) return &transition;
  }
  for (const AnimatorTransition& transition : loaded_->states[static_cast<std::size_t>(state_)].transitions) {
    if (Allows(transition)) return &transition;
  }
  return nullptr;
}

// The trigger, the conditions and the exit time must all hold. A transition with none of them is
// allowed at once.
bool Animator::Allows(const AnimatorTransition& transition) const {
  if (transition.trigger >= 0 && values_[static_cast<std::size_t>(transition.trigger)] == 0) return false;
  for (const AnimatorCondition& condition : transition.conditions) {
    float value = values_[static_cast<std::size_t>(condition.parameter)];
    switch (condition.test) {
      case AnimatorCondition::Test::IsTrue:
        if (value == 0) return false;
        break;
      case AnimatorCondition::Test::IsFalse:
        if (value != 0) return false;
        break;
      case AnimatorCondition::Test::Above:
        // Both comparisons are strict: with a threshold of 0.5, a value of 0.5 is neither above
        // nor below.
        if (!(value > condition.threshold)) return false;
        break;
      case AnimatorCondition::Test::Below:
        if (!(value < condition.threshold)) return false;
        break;
    }
  }
  // The time is not wrapped, so exit times above 1 count loops: in a looping state of length 2, an
  // exit time of 2.5 is met at 5 s.
  return !transition.exitTime || NormalizedTime() >= *transition.exitTime;
}

// Events between two times of the state, the later one included; the earlier one too on the state's first update,
// so that an event at 0 fires once as the state begins.
void Animator::FireEvents(float from, float to, bool includeStart) {
  const AnimatorState& state = loaded_->states[static_cast<std::size_t>(state_)];
  // A copy, because a called method may load another description and so rebuild events_ during the
  // loop.
  std::vector<BoundEvent> events = events_[static_cast<std::size_t>(state_)];
  if (events.empty()) return;
  float length = state.length;
  int firstLoop = 0;
  int lastLoop = 0;
  if (state.loop && length > 0) {
    firstLoop = static_cast<int>(std::floor(from / length));
    lastLoop = std::min(static_cast<int>(std::floor(to / length)), firstLoop + kMaxLoopsPerUpdate);
  } else {
    // Past the end both times equal the length, so the span is empty and nothing fires again; an
    // event right at the end fires once, when the time reaches it.
    from = std::min(from, length);
    to = std::min(to, length);
  }
  int entered = state_;
  // Besides telling a change of description, this keeps the old one alive: the copied events point
  // into it, and a called method may replace loaded_.
  auto loadedNow = loaded_;
  // Each pass shifts the span back by one length. With length 2 and a step from 1.5 to 4.5, loops
  // 0 to 2 test 1.5 to 4.5, -0.5 to 2.5 and -2.5 to 0.5, so an event at 0.25 fires in the last
  // two, for 2.25 and 4.25.
  for (int loop = firstLoop; loop <= lastLoop; ++loop) {
    float offset = static_cast<float>(loop) * length;
    float start = from - offset;
    float end = to - offset;
    bool startIncluded = includeStart && loop == firstLoop;
    for (const BoundEvent& bound : events) {
      float time = bound.event->time;
      if (time > end || time < start || (time == start && !startIncluded)) continue;
      if (!bound.receiver) continue;
      // A method that throws is logged, and the remaining events still fire.
      try {
        std::vector<std::any> arguments;
        if (bound.event->argument) arguments.push_back(ToArgument(*bound.event->argument));
        InvokeMethod(*bound.receiver, bound.event->method, arguments);
      } catch (const std::exception& error) {
        LogError("{}: {} failed: {}", bound.event->where, bound.event->method, error.what());
      }
      // The remaining events belong to a state or description that is no longer playing.
      if (state_ != entered || loaded_ != loadedNow) return;
    }
  }
}

// At 5 s in a state of length 2, a loop gives 1 and a state that does not loop holds at 2. A
// length of zero is answered first, as fmod needs a nonzero divisor.
float Animator::ClipTime(float time) const {
  const AnimatorState& state = loaded_->states[static_cast<std::size_t>(state_)];
  if (state.length <= 0) return 0;
  return state.loop ? std::fmod(time, state.length) : std::min(time, state.length);
}

// Writes only what the current state has tracks for; what an earlier state set otherwise stays as
// it was.
void Animator::Pose(float time) {
  float clipTime = ClipTime(time);
  for (const BoundTrack& bound : tracks_[static_cast<std::size_t>(state_)]) {
    SceneObject* object = bound.object.Get();
    if (!object) continue;
    glm::vec3 value = bound.track->Sample(clipTime);
    switch (bound.track->property) {
      case Property::Position: object->SetPosition(value); break;
      case Property::LocalPosition: object->SetLocalPosition(value); break;
      case Property::Rotation: object->SetLocalEulerAngles(value); break;
      case Property::Scale: object->SetLocalScale(value); break;
      case Property::Alpha: SetObjectAlpha(*object, value.x); break;
      case Property::Active:
        // Any nonzero value means active, and SetActive is called only on a change, not at each
        // update.
        if (object->ActiveSelf() != (value.x != 0)) object->SetActive(value.x != 0);
        break;
      case Property::Float:
        if (Component* component = bound.component.Get()) {
          LoadContext context(loaded_->file);
          // The number goes through the field's reflected loader, so the animator need not know
          // the component's class.
          bound.field->load(types::OfObject(*component)->fromObject(component), Value(value.x), context);
        }
        break;
    }
  }
}

// Triggers share values_ with bools and floats, as 1 or 0, so setting one twice before a step
// counts once.
void Animator::SetTrigger(std::string name) {
  int index = ParameterToSet(name, AnimatorParameter::Type::Trigger);
  if (index >= 0) values_[static_cast<std::size_t>(index)] = 1;
}

void Animator::ResetTrigger(std::string name) {
  int index = ParameterToSet(name, AnimatorParameter::Type::Trigger);
  if (index >= 0) values_[static_cast<std::size_t>(index)] = 0;
}

void Animator::SetBool(std::string name, bool value) {
  int index = ParameterToSet(name, AnimatorParameter::Type::Bool);
  if (index >= 0) values_[static_cast<std::size_t>(index)] = value ? 1.f : 0.f;
}

// Unlike the setters, the getters do not load the description: before it is loaded they warn and
// give false or 0.
bool Animator::GetBool(std::string name) const {
  int index = Parameter(name, AnimatorParameter::Type::Bool);
  return index >= 0 && values_[static_cast<std::size_t>(index)] != 0;
}

void Animator::SetFloat(std::string name, float value) {
  int index = ParameterToSet(name, AnimatorParameter::Type::Float);
  if (index >= 0) values_[static_cast<std::size_t>(index)] = value;
}

float Animator::GetFloat(std::string name) const {
  int index = Parameter(name, AnimatorParameter::Type::Float);
  return index >= 0 ? values_[static_cast<std::size_t>(index)] : 0.f;
}

// Enters the state whatever the transitions say and leaves triggers as they are. An unknown name,
// or a call before the description is loaded, changes nothing but the log. Bind comes first
// because Play may run before Start, and Pose needs the bound tracks.
void Animator::Play(std::string state) {
  int index = loaded_ ? loaded_->FindState(state) : -1;
  if (index < 0) {
    LogWarning("animator \"{}\" of {} has no state \"{}\"", description, Owner().Path(), state);
    return;
  }
  Bind();
  Enter(index);
  Pose(0);
}

const std::string& Animator::CurrentState() const {
  // The result is a reference, so the empty name must outlive the call.
  static const std::string kNone;
  return loaded_ && state_ >= 0 ? loaded_->states[static_cast<std::size_t>(state_)].name : kNone;
}

float Animator::NormalizedTime() const {
  if (!loaded_ || state_ < 0) return 0;
  float length = loaded_->states[static_cast<std::size_t>(state_)].length;
  if (length > 0) return time_ / length;
  // A state without length has no fraction to give: it counts as 0 while fresh_ is set and as
  // finished afterwards, so exit times can still be met.
  return fresh_ ? 0.f : 1.f;
}

// A parameter set before the animator's object has ever been active loads the description early, so the value
// is kept for when it starts.
int Animator::ParameterToSet(std::string_view name, AnimatorParameter::Type type) {
  if (!loaded_) Load();
  return Parameter(name, type);
}

// Content and code that disagree about a name are a warning, not a failure: the animator carries on.
int Animator::Parameter(std::string_view name, AnimatorParameter::Type type) const {
  int index = loaded_ ? loaded_->FindParameter(name) : -1;
  // The index is tested first, which also covers a missing description. A wrong type counts as a
  // missing name: SetFloat on a bool warns that there is no such float and changes nothing.
  if (index < 0 || loaded_->parameters[static_cast<std::size_t>(index)].type != type) {
    LogWarning("animator \"{}\" of {} has no {} \"{}\"", description, Owner().Path(), TypeName(type), name);
    return -1;
  }
  return index;
}

}  // namespace engine
