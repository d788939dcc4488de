/*
 * Turns the JSON of an animator file into an AnimatorDescription, with names resolved to indices
 * and mistakes reported by place. DescriptionReader fills the description in a fixed order:
 * parameters, the names of all states, the bodies of the states, then the any-state transitions
 * and the start state, since each step looks up names that earlier ones stored. LoadScope objects
 * follow the descent through the JSON so that a failure can name where it happened. The code after
 * each Fail relies on Fail not returning.
 */
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/animation/animator_description.h"
#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"
#include "engine/core/reflection.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;

// Refuses keys outside the known list, so a misspelled optional field such as "lenght" is an error
// instead of silently leaving its default in force. The scope opened for the key puts it into the
// reported place.
void ExpectObject(const Value& value, LoadContext& context, std::initializer_list<std::string_view> known) {
  if (!value.IsObject()) context.Fail("expected an object");
  for (const auto& [key, member] : value.AsObject()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      LoadScope scope(context, key);
      context.Fail("unknown field \"" + key + "\"");
    }
  }
}

// An absent key gives the fallback and is no error; a present one goes through the codec of its
// type, inside a scope named after the key. Fields that must be present therefore need a check by
// the caller, as ReadEvent makes for "method".
template <typename T>
T Read(const Value& value, LoadContext& context, std::string_view key, T fallback) {
  const Value* member = value.Find(key);
  if (!member) return fallback;
  LoadScope scope(context, std::string(key));
  T out = fallback;
  FieldCodec<T>::Read(*member, out, context);
  return out;
}

// Reads the parts of a description that need the names of all parameters and states.
class DescriptionReader {
 public:
  // Keeps references to both arguments, so they must outlive the reader.
  DescriptionReader(AnimatorDescription& out, LoadContext& context) : out_(out), context_(context) {}

  void ReadAll(const Value& value) {
    ExpectObject(value, context_, {"parameters", "start", "states", "anyState"});
    if (const Value* parameters = value.Find("parameters")) {
      LoadScope scope(context_, "parameters");
      ReadParameters(*parameters);
    }
    const Value* states = value.Find("states");
    if (!states || !states->IsObject() || states->AsObject().empty()) context_.Fail("expected \"states\" by name");
    // All states get their names and indices before a body is read, so a transition may lead to a
    // state written further down, or back to its own. The loop below relies on both lists having
    // the same order, and on out_.states no longer growing while ReadState holds a reference into
    // it.
    for (const auto& [name, state] : states->AsObject()) out_.states.push_back({.name = name});
    {
      LoadScope scope(context_, "states");
      for (std::size_t i = 0; i < out_.states.size(); ++i) {
        LoadScope stateScope(context_, out_.states[i].name);
        ReadState(states->AsObject()[i].second, out_.states[i]);
      }
    }
    if (const Value* anyState = value.Find("anyState")) {
      LoadScope scope(context_, "anyState");
      out_.anyState = ReadTransitions(*anyState);
    }
    // Without a "start" the index stays 0, the first state in the list.
    if (const Value* start = value.Find("start")) {
      LoadScope scope(context_, "start");
      out_.start = StateIndex(*start);
    }
  }

 private:
  // An entry is either the bare type, as in "Play": "trigger", or an object with a type and a
  // default. Parameters are appended in the order they are listed, and their positions become the
  // indices that transitions and conditions store.
  void ReadParameters(const Value& value) {
    if (!value.IsObject()) context_.Fail("expected parameters by name");
    for (const auto& [name, entry] : value.AsObject()) {
      LoadScope scope(context_, name);
      AnimatorParameter parameter{.name = name};
      // Points at the entry itself for the short form and at its "type" member for the long one,
      // so the checks below serve both.
      const Value* type = &entry;
      if (entry.IsObject()) {
        ExpectObject(entry, context_, {"type", "default"});
        type = entry.Find("type");
        if (!type) context_.Fail("expected a \"type\"");
      }
      if (!type->IsString()) context_.Fail("expected \"trigger\", \"bool\" or \"float\"");
      const std::string& kind = type->AsString();
      if (kind == "trigger") {
        parameter.type = AnimatorParameter::Type::Trigger;
      } else if (kind == "bool") {
        parameter.type = AnimatorParameter::Type::Bool;
        // The short form has no place for a default, so the flag starts at 0; {"type": "bool",
        // "default": true} gives 1.
        if (entry.IsObject()) parameter.defaultValue = Read<bool>(entry, context_, "default", false) ? 1.f : 0.f;
      } else if (kind == "float") {
        parameter.type = AnimatorParameter::Type::Float;
        if (entry.IsObject()) parameter.defaultValue = Read<float>(entry, context_, "default", 0.f);
      } else {
        context_.Fail("unknown parameter type \"" + kind + "\"");
      }
      out_.parameters.push_back(std::move(parameter));
    }
  }

  // Reads the length last, because its default comes from the tracks and events read before it.
  void ReadState(const Value& value, AnimatorState& state) {
    ExpectObject(value, context_, {"length", "loop", "speed", "tracks", "events", "transitions"});
    state.loop = Read<bool>(value, context_, "loop", false);
    state.speed = Read<float>(value, context_, "speed", 1.f);
    if (const Value* tracks = value.Find("tracks")) {
      LoadScope scope(context_, "tracks");
      if (!tracks->IsArray()) context_.Fail("expected an array");
      for (std::size_t i = 0; i < tracks->Size(); ++i) {
        LoadScope item(context_, i);
        state.tracks.push_back(ReadTrack((*tracks)[i]));
      }
    }
    if (const Value* events = value.Find("events")) {
      LoadScope scope(context_, "events");
      if (!events->IsArray()) context_.Fail("expected an array");
      // In time order; events of one time keep the order they were written in.
      for (std::size_t i = 0; i < events->Size(); ++i) {
        LoadScope item(context_, i);
        AnimationEvent event = ReadEvent((*events)[i]);
        // upper_bound gives the place behind events of an equal time: times written as 0.5, 0.2,
        // 0.5 end up as 0.2, the first 0.5, the second 0.5.
        auto place = std::upper_bound(state.events.begin(), state.events.end(), event.time,
                                      [](float time, const AnimationEvent& other) { return time < other.time; });
        state.events.insert(place, std::move(event));
      }
    }
    if (const Value* transitions = value.Find("transitions")) {
      LoadScope scope(context_, "transitions");
      state.transitions = ReadTransitions(*transitions);
    }
    // Without a length the clip lasts until its last key or event.
    float last = 0;
    // The last key of a track is also its latest, since ReadTrack refuses keys that go back in
    // time. Keys up to 0.5 and an event at 0.8 give a default length of 0.8.
    for (const AnimationTrack& track : state.tracks) {
      if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
    }
    for (const AnimationEvent& event : state.events) last = std::max(last, event.time);
    // A written length wins even when it is shorter than the last key or event. A state with no
    // length, tracks or events gets 0.
    state.length = Read<float>(value, context_, "length", last);
    // The default starts from 0 and only grows, so this can fail only for a length written in the
    // file.
    if (state.length < 0) context_.Fail("a length cannot be negative");
  }

  // The property must be read before the keys, because it decides what form their values take.
  AnimationTrack ReadTrack(const Value& value) {
    ExpectObject(value, context_, {"path", "property", "ease", "keys"});
    AnimationTrack track;
    // Taken while the scope of this track is open, so that an error found later, when the track is
    // bound, can still name its place in the file.
    track.where = context_.Where();
    track.path = Read<std::string>(value, context_, "path", "");
    track.ease = Read<Ease>(value, context_, "ease", Ease::Linear);
    {
      LoadScope scope(context_, "property");
      const Value* property = value.Find("property");
      if (!property || !property->IsString()) context_.Fail("expected the name of a property");
      ReadProperty(property->AsString(), track);
    }
    LoadScope scope(context_, "keys");
    const Value* keys = value.Find("keys");
    if (!keys || !keys->IsArray() || keys->Size() == 0) context_.Fail("expected keys as [[time, value], ...]");
    for (std::size_t i = 0; i < keys->Size(); ++i) {
      LoadScope item(context_, i);
      const Value& key = (*keys)[i];
      if (!key.IsArray() || key.Size() != 2) context_.Fail("expected a key as [time, value]");
      AnimationTrack::Key read;
      {
        LoadScope timeScope(context_, std::size_t{0});
        FieldCodec<float>::Read(key[0], read.time, context_);
      }
      // Sample searches the keys by time and needs them sorted. Equal times are allowed and make a
      // jump: with linear keys [0, 1], [0.5, 1], [0.5, 2] the value is 1 up to 0.5 and 2 from
      // there on.
      if (!track.keys.empty() && read.time < track.keys.back().time) context_.Fail("keys must come in time order");
      LoadScope valueScope(context_, std::size_t{1});
      read.value = ReadKeyValue(key[1], track.property);
      track.keys.push_back(read);
    }
    return track;
  }

  // Tries the built-in names first and takes anything else as "Class.field", split at the first
  // dot: "Chest.angle" gives the component "Chest" and the field "angle". The class is looked up
  // at once, so component types must be registered before a description that animates their fields
  // is parsed.
  void ReadProperty(const std::string& name, AnimationTrack& track) {
    static const std::pair<std::string_view, Property> kNames[] = {
        {"position", Property::Position}, {"localPosition", Property::LocalPosition},
        {"rotation", Property::Rotation}, {"scale", Property::Scale},
        {"alpha", Property::Alpha},       {"active", Property::Active}};
    for (const auto& [known, property] : kNames) {
      if (name == known) {
        track.property = property;
        return;
      }
    }
    std::size_t dot = name.find('.');
    if (dot == std::string::npos) context_.Fail("unknown property \"" + name + "\"");
    track.property = Property::Float;
    track.component = name.substr(0, dot);
    track.field = name.substr(dot + 1);
    const TypeDesc* type = types::Find(track.component);
    if (!type) context_.Fail("unknown class \"" + track.component + "\"");
    if (!type->FindField(track.field)) context_.Fail(track.component + " has no field \"" + track.field + "\"");
  }

  // Brings every kind of value into one vector, so that Sample needs a single form of key. Flags
  // and single numbers use x and leave y and z at 0.
  glm::vec3 ReadKeyValue(const Value& value, Property property) {
    glm::vec3 out(0);
    switch (property) {
      case Property::Active: {
        bool active = false;
        FieldCodec<bool>::Read(value, active, context_);
        out.x = active ? 1.f : 0.f;
        break;
      }
      case Property::Alpha:
      case Property::Float: FieldCodec<float>::Read(value, out.x, context_); break;
      case Property::Scale:
        if (value.IsNumber()) {
          // One number scales all axes alike: 2 becomes (2, 2, 2).
          out = glm::vec3(static_cast<float>(value.AsFloat()));
          break;
        }
        // A scale that is not a single number is read as a vector, like a position.
        [[fallthrough]];
      default: FieldCodec<glm::vec3>::Read(value, out, context_); break;
    }
    return out;
  }

  // With a class named, the method is checked here, which needs that class registered beforehand.
  // Without one there is no class to check against, because the receiver depends on the components
  // of the animated object.
  AnimationEvent ReadEvent(const Value& value) {
    ExpectObject(value, context_, {"time", "method", "component", "argument"});
    AnimationEvent event;
    event.where = context_.Where();
    event.time = Read<float>(value, context_, "time", 0.f);
    event.method = Read<std::string>(value, context_, "method", "");
    if (event.method.empty()) context_.Fail("expected the name of a \"method\"");
    event.component = Read<std::string>(value, context_, "component", "");
    if (!event.component.empty()) {
      LoadScope scope(context_, "component");
      const TypeDesc* type = types::Find(event.component);
      if (!type) context_.Fail("unknown class \"" + event.component + "\"");
      if (!type->FindMethod(event.method)) context_.Fail(event.component + " has no method \"" + event.method + "\"");
    }
    if (const Value* argument = value.Find("argument")) {
      LoadScope scope(context_, "argument");
      // Only single values may be passed on to a method, so lists, objects and null are refused
      // while the place in the file is still known.
      if (argument->IsArray() || argument->IsObject() || argument->IsNull()) {
        context_.Fail("an argument is a bool, a number or a text");
      }
      event.argument = *argument;
    }
    return event;
  }

  // Serves the transitions of a state as well as "anyState", and keeps them in the order they were
  // written.
  std::vector<AnimatorTransition> ReadTransitions(const Value& value) {
    if (!value.IsArray()) context_.Fail("expected an array");
    std::vector<AnimatorTransition> transitions;
    for (std::size_t i = 0; i < value.Size(); ++i) {
      LoadScope item(context_, i);
      transitions.push_back(ReadTransition(value[i]));
    }
    return transitions;
  }

  // Needs the parameters and the names of all states to be in out_ already, since it stores
  // indices instead of names.
  AnimatorTransition ReadTransition(const Value& value) {
    ExpectObject(value, context_, {"to", "trigger", "when", "exitTime"});
    AnimatorTransition transition;
    {
      LoadScope scope(context_, "to");
      const Value* to = value.Find("to");
      if (!to) context_.Fail("expected the state to go \"to\"");
      transition.to = StateIndex(*to);
    }
    // Without a "trigger" the index stays -1, which marks a transition that waits for no trigger.
    if (const Value* trigger = value.Find("trigger")) {
      LoadScope scope(context_, "trigger");
      transition.trigger = ParameterIndex(*trigger, AnimatorParameter::Type::Trigger);
    }
    if (const Value* when = value.Find("when")) {
      LoadScope scope(context_, "when");
      if (!when->IsObject()) context_.Fail("expected conditions by parameter name");
      for (const auto& [name, test] : when->AsObject()) {
        LoadScope conditionScope(context_, name);
        transition.conditions.push_back(ReadCondition(name, test));
      }
    }
    // Asks for the key first, so that an absent exit time stays empty instead of becoming the
    // fallback of 1.
    if (value.Contains("exitTime")) transition.exitTime = Read<float>(value, context_, "exitTime", 1.f);
    // Tests whether an exit time was given, not its value, so "exitTime": 0 is enough on its own.
    if (transition.trigger < 0 && transition.conditions.empty() && !transition.exitTime) {
      context_.Fail("a transition needs a trigger, a condition or an exit time");
    }
    return transition;
  }

  // The type of the parameter decides which form the test must have: {"Touch": true} becomes
  // IsTrue, and {"Delay": {"above": 0.5}} becomes Above with a threshold of 0.5.
  AnimatorCondition ReadCondition(const std::string& name, const Value& test) {
    AnimatorCondition condition;
    condition.parameter = out_.FindParameter(name);
    if (condition.parameter < 0) context_.Fail("unknown parameter \"" + name + "\"");
    AnimatorParameter::Type type = out_.parameters[static_cast<std::size_t>(condition.parameter)].type;
    if (type == AnimatorParameter::Type::Bool) {
      if (!test.IsBool()) context_.Fail("a flag is tested against true or false");
      condition.test = test.AsBool() ? AnimatorCondition::Test::IsTrue : AnimatorCondition::Test::IsFalse;
    } else if (type == AnimatorParameter::Type::Float) {
      ExpectObject(test, context_, {"above", "below"});
      // One condition holds one threshold, so an empty object and one with both bounds are
      // refused.
      if (test.AsObject().size() != 1) context_.Fail("expected one of \"above\" or \"below\"");
      bool above = test.Contains("above");
      condition.test = above ? AnimatorCondition::Test::Above : AnimatorCondition::Test::Below;
      condition.threshold = Read<float>(test, context_, above ? "above" : "below", 0.f);
    } else {
      context_.Fail("a trigger is named by \"trigger\", not tested");
    }
    return condition;
  }

  int StateIndex(const Value& name) {
    if (!name.IsString()) context_.Fail("expected the name of a state");
    int index = out_.FindState(name.AsString());
    if (index < 0) context_.Fail("unknown state \"" + name.AsString() + "\"");
    return index;
  }

  // Checks the type as well as the name: called with Trigger, it refuses "trigger": "Touch" when
  // Touch is a flag.
  int ParameterIndex(const Value& name, AnimatorParameter::Type type) {
    if (!name.IsString()) context_.Fail("expected the name of a parameter");
    int index = out_.FindParameter(name.AsString());
    if (index < 0) context_.Fail("unknown parameter \"" + name.AsString() + "\"");
    if (out_.parameters[static_cast<std::size_t>(index)].type != type) {
      context_.Fail("\"" + name.AsString() + "\" is not a trigger");
    }
    return index;
  }

  AnimatorDescription& out_;
  LoadContext& context_;
};

}  // namespace

// The file name is set before reading starts. If the reader throws, the half-filled description is
// dropped with this call, so callers get a complete one or none.
AnimatorDescription AnimatorDescription::Parse(const Value& value, LoadContext& context) {
  AnimatorDescription description;
  description.file = context.File();
  DescriptionReader(description, context).ReadAll(value);
  return description;
}

}  // namespace engine
