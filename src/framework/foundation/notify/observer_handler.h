#pragma once

#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace orvix {

// A callable bound to one scope of an ObserverProvider. Two handlers are equal when they call the same function on
// the same object, so a subscriber can remove the handler it added by making it again.
template <typename T>
class ObserverHandler {
 public:
  template <typename C>
  static ObserverHandler Bind(C& object, void (C::*method)(T&)) {
    ObserverHandler handler(&object, typeid(method), [&object, method](T& data) { (object.*method)(data); });
    handler.identity_.resize(sizeof(method));
    std::memcpy(handler.identity_.data(), &method, sizeof(method));
    return handler;
  }

  static ObserverHandler Of(void (*function)(T&)) {
    ObserverHandler handler(nullptr, typeid(function), function);
    handler.identity_.resize(sizeof(function));
    std::memcpy(handler.identity_.data(), &function, sizeof(function));
    return handler;
  }

  void operator()(T& data) const { call_(data); }

  bool operator==(const ObserverHandler& other) const {
    return target_ == other.target_ && signature_ == other.signature_ && identity_ == other.identity_;
  }

 private:
  ObserverHandler(const void* target, std::type_index signature, std::function<void(T&)> call)
      : target_(target), signature_(signature), call_(std::move(call)) {}

  const void* target_;
  std::type_index signature_;
  std::vector<unsigned char> identity_;
  std::function<void(T&)> call_;
};

}  // namespace orvix
