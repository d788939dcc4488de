#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/field_codec.h"

namespace engine {

struct FieldDesc {
  std::string name;
  std::function<void(void* object, const Value& value, LoadContext& context)> load;
  std::function<Value(const void* object, SaveContext& context)> save;
};

struct MethodDesc {
  std::string name;
  int arity = 0;
  // Arguments are converted to the parameter types (numbers between each other, texts from char pointers);
  // a mismatch throws std::invalid_argument.
  std::function<std::any(void* object, std::span<const std::any> arguments)> invoke;
};

// What the engine knows of one registered class: its name, base, fields, callable methods and how to make one.
class TypeDesc {
 public:
  std::string name;
  std::type_index type = typeid(void);
  const TypeDesc* base = nullptr;
  std::vector<FieldDesc> fields;    // base fields first
  std::vector<MethodDesc> methods;  // own methods first, then inherited
  std::function<std::unique_ptr<Object>()> makeObject;
  std::function<std::shared_ptr<void>()> makeRecord;
  // From an Object of this class to the pointer the field and method functions take.
  void* (*fromObject)(Object*) = nullptr;
  // Run on a record just before its fields are written, and just after they have all been read.
  std::function<void(void* object)> beforeSave;
  std::function<void(void* object)> afterLoad;
  bool overridesUpdate = false;
  bool overridesLateUpdate = false;
  bool overridesFixedUpdate = false;

  const FieldDesc* FindField(std::string_view fieldName) const;
  const MethodDesc* FindMethod(std::string_view methodName) const;
  // Methods may share a name when they take different numbers of arguments: the one taking `arity` arguments,
  // else the first of that name.
  const MethodDesc* FindMethod(std::string_view methodName, int arity) const;
  bool IsA(const TypeDesc& other) const;

  // Fields of object from a JSON object; unknown members are errors in strict contexts.
  void LoadFields(void* object, const Value& value, LoadContext& context) const;
  Value SaveFields(const void* object, SaveContext& context) const;
};

// The table of registered classes. Each module registers its classes by one explicit call.
namespace types {

const TypeDesc* Find(std::string_view name);
const TypeDesc* Find(std::type_index type);
template <typename T>
const TypeDesc* Of() {
  return Find(std::type_index(typeid(T)));
}
// The most derived registered class of a live object.
const TypeDesc* OfObject(const Object& object);
TypeDesc& Add(std::string_view name, std::type_index type);
std::vector<const TypeDesc*> All();

}  // namespace types

template <typename F>
struct IsHandleField : std::false_type {};
template <typename U>
struct IsHandleField<Handle<U>> : std::true_type {};
template <typename U>
struct IsHandleField<std::vector<Handle<U>>> : std::true_type {};

template <typename T>
concept Reflected = requires(TypeInfo<T>& info) { T::Reflect(info); };

// Builds one class's TypeDesc; a class's static Reflect(TypeInfo<T>&) lists its fields and methods in its .cpp.
template <typename T>
class TypeInfo {
 public:
  explicit TypeInfo(TypeDesc& desc) : desc_(desc) {}

  // Takes over a registered base's fields and methods.
  template <typename B>
  TypeInfo& Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeDesc* base = types::Of<B>();
    if (!base) throw std::logic_error("register the base of " + desc_.name + " first");
    desc_.base = base;
    std::vector<FieldDesc> fields;
    for (const FieldDesc& field : base->fields) {
      fields.push_back({field.name,
                        [load = field.load](void* object, const Value& value, LoadContext& context) {
                          load(static_cast<B*>(static_cast<T*>(object)), value, context);
                        },
                        [save = field.save](const void* object, SaveContext& context) {
                          return save(static_cast<const B*>(static_cast<const T*>(object)), context);
                        }});
    }
    desc_.fields.insert(desc_.fields.begin(), fields.begin(), fields.end());
    if (base->beforeSave) {
      desc_.beforeSave = [hook = base->beforeSave](void* object) { hook(static_cast<B*>(static_cast<T*>(object))); };
    }
    if (base->afterLoad) {
      desc_.afterLoad = [hook = base->afterLoad](void* object) { hook(static_cast<B*>(static_cast<T*>(object))); };
    }
    for (const MethodDesc& method : base->methods) {
      desc_.methods.push_back(
          {method.name, method.arity, [invoke = method.invoke](void* object, std::span<const std::any> arguments) {
             return invoke(static_cast<B*>(static_cast<T*>(object)), arguments);
           }});
    }
    return *this;
  }

  template <typename F>
  TypeInfo& Field(std::string_view name, F T::* member) {
    desc_.fields.push_back({std::string(name),
                            [member](void* object, const Value& value, LoadContext& context) {
                              FieldCodec<F>::Read(value, static_cast<T*>(object)->*member, context);
                            },
                            [member](const void* object, SaveContext& context) {
                              return FieldCodec<F>::Write(static_cast<const T*>(object)->*member, context);
                            }});
    return *this;
  }

  // A field read and written through a getter and a setter.
  template <typename G, typename S>
  TypeInfo& Property(std::string_view name, G (T::*getter)() const, void (T::*setter)(S)) {
    using F = std::remove_cvref_t<G>;
    // A reference is resolved after the whole file is read, through the address it was read into: a field, not a
    // temporary handed to a setter.
    static_assert(!IsHandleField<F>::value, "reference fields are plain fields, not properties");
    desc_.fields.push_back({std::string(name),
                            [setter](void* object, const Value& value, LoadContext& context) {
                              F field{};
                              FieldCodec<F>::Read(value, field, context);
                              (static_cast<T*>(object)->*setter)(std::move(field));
                            },
                            [getter](const void* object, SaveContext& context) {
                              return FieldCodec<F>::Write((static_cast<const T*>(object)->*getter)(), context);
                            }});
    return *this;
  }

  // A method run before the record's fields are written (to gather what they hold) and one run after all have
  // been read (to rebuild what follows from them). A class's own hooks replace those of its base.
  TypeInfo& BeforeSave(void (T::*method)()) {
    desc_.beforeSave = [method](void* object) { (static_cast<T*>(object)->*method)(); };
    return *this;
  }
  TypeInfo& AfterLoad(void (T::*method)()) {
    desc_.afterLoad = [method](void* object) { (static_cast<T*>(object)->*method)(); };
    return *this;
  }

  template <typename R, typename... A>
  TypeInfo& Method(std::string_view name, R (T::*method)(A...)) {
    AddMethod<R, A...>(name, [method](void* object, A... args) -> R {
      return (static_cast<T*>(object)->*method)(std::forward<A>(args)...);
    });
    return *this;
  }
  template <typename R, typename... A>
  TypeInfo& Method(std::string_view name, R (T::*method)(A...) const) {
    AddMethod<R, A...>(name, [method](void* object, A... args) -> R {
      return (static_cast<const T*>(object)->*method)(std::forward<A>(args)...);
    });
    return *this;
  }
  // A class-wide operation, callable by name like the others.
  template <typename R, typename... A>
  TypeInfo& Method(std::string_view name, R (*function)(A...)) {
    AddMethod<R, A...>(name, [function](void*, A... args) -> R { return function(std::forward<A>(args)...); });
    return *this;
  }

 private:
  template <typename R, typename... A, typename Call>
  void AddMethod(std::string_view name, Call call) {
    MethodDesc method{std::string(name), static_cast<int>(sizeof...(A)), nullptr};
    method.invoke = [call](void* object, std::span<const std::any> arguments) -> std::any {
      if (arguments.size() != sizeof...(A)) {
        throw std::invalid_argument("expected " + std::to_string(sizeof...(A)) + " arguments, got " +
                                    std::to_string(arguments.size()));
      }
      return InvokeWith<R, A...>(call, object, arguments, std::index_sequence_for<A...>());
    };
    desc_.methods.insert(desc_.methods.begin() + OwnMethodCount(), std::move(method));
  }

  std::ptrdiff_t OwnMethodCount() const {
    std::ptrdiff_t inherited = desc_.base ? static_cast<std::ptrdiff_t>(desc_.base->methods.size()) : 0;
    return static_cast<std::ptrdiff_t>(desc_.methods.size()) - inherited;
  }

  template <typename R, typename... A, typename Call, std::size_t... I>
  static std::any InvokeWith(Call& call, void* object, std::span<const std::any> arguments, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      call(object, AnyTo<std::remove_cvref_t<A>>(arguments[I], I)...);
      return {};
    } else {
      return std::any(call(object, AnyTo<std::remove_cvref_t<A>>(arguments[I], I)...));
    }
  }

  TypeDesc& desc_;
};

namespace types {

// Registers T under a name and runs its Reflect. Registering the same class again changes nothing.
template <typename T>
TypeDesc& Register(std::string_view name) {
  if (const TypeDesc* existing = Of<T>()) return const_cast<TypeDesc&>(*existing);
  TypeDesc& desc = Add(name, std::type_index(typeid(T)));
  if constexpr (std::is_base_of_v<Object, T>) {
    desc.fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      desc.makeObject = [] { return std::unique_ptr<Object>(new T()); };
    }
  } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    desc.makeRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  }
  TypeInfo<T> info(desc);
  if constexpr (Reflected<T>) T::Reflect(info);
  return desc;
}

}  // namespace types

// A nested record: a JSON object of its fields.
template <Reflected T>
  requires(!std::is_base_of_v<Object, T>)
struct FieldCodec<T> {
  static const TypeDesc& Desc() {
    const TypeDesc* desc = types::Of<T>();
    if (!desc) throw std::logic_error(std::string("unregistered record type ") + typeid(T).name());
    return *desc;
  }
  static void Read(const Value& value, T& out, LoadContext& context) { Desc().LoadFields(&out, value, context); }
  static Value Write(const T& in, SaveContext& context) { return Desc().SaveFields(&in, context); }
};

// A shared record that may be of a registered subclass named by "type".
template <Reflected T>
  requires(!std::is_base_of_v<Object, T>)
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(const Value& value, std::shared_ptr<T>& out, LoadContext& context);
  static Value Write(const std::shared_ptr<T>& in, SaveContext& context);
};

// Reads a registered record of the class named by "type" (or of Base when absent) from a JSON object.
std::shared_ptr<void> ReadPolymorphicRecord(const Value& value, const TypeDesc& base, LoadContext& context,
                                            const TypeDesc*& madeType);

template <Reflected T>
  requires(!std::is_base_of_v<Object, T>)
void FieldCodec<std::shared_ptr<T>>::Read(const Value& value, std::shared_ptr<T>& out, LoadContext& context) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  const TypeDesc* made = nullptr;
  std::shared_ptr<void> record = ReadPolymorphicRecord(value, FieldCodec<T>::Desc(), context, made);
  // Subclasses are registered with single, non-virtual inheritance from T, so the pointer is the same.
  out = std::static_pointer_cast<T>(record);
}

template <Reflected T>
  requires(!std::is_base_of_v<Object, T>)
Value FieldCodec<std::shared_ptr<T>>::Write(const std::shared_ptr<T>& in, SaveContext& context) {
  if (!in) return Value();
  const TypeDesc* desc = types::Find(std::type_index(typeid(*in)));
  if (!desc) desc = &FieldCodec<T>::Desc();
  Value value = desc->SaveFields(in.get(), context);
  if (desc != &FieldCodec<T>::Desc()) value.AsObject().insert(value.AsObject().begin(), {"type", desc->name});
  return value;
}

// Calls a method by name on a registered object; throws std::invalid_argument when there is none.
std::any InvokeMethod(Object& object, std::string_view name, std::span<const std::any> arguments = {});

}  // namespace engine
