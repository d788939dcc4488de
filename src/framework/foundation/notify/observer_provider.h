#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/notify/observer.h"
#include "framework/foundation/notify/observer_handler.h"

namespace orvix {

// Tells the watchers of a subject's named scopes that the subject changed. Observers are told once a call however
// many of their scopes changed; handlers run once for every notified scope they are bound to. Neither is owned:
// subscribers remove themselves before they go away. A scope's lists, once made, are never removed.
template <typename T>
class ObserverProvider {
 public:
  // Checked here rather than in the class body, so that a subject may own a provider of its own class.
  ObserverProvider() { static_assert(std::is_base_of_v<IObservable, T>, "a subject implements IObservable"); }

  using Handler = ObserverHandler<T>;
  using Scopes = std::span<const std::string>;

  void Subscribe(IObserver& observer, Scopes scopes) { Subscribe(observer, false, scopes); }
  void Subscribe(IObserver& observer, std::initializer_list<std::string> scopes = {}) {
    Subscribe(observer, false, Scopes(scopes.begin(), scopes.size()));
  }
  void Subscribe(IObserver& observer, bool first, std::initializer_list<std::string> scopes) {
    Subscribe(observer, first, Scopes(scopes.begin(), scopes.size()));
  }
  // With `first` the observer goes to the front of a scope it is new to; one already there keeps its place.
  void Subscribe(IObserver& observer, bool first, Scopes scopes);

  void Subcribe(const std::string& scope, Handler handler);

  // From every scope; handlers stay.
  void Unsubscribe(IObserver& observer);
  void Unsubscribe(const std::string& scope, const Handler& handler);

  std::vector<IObserver*>& ObserversByScope(const std::string& scope) { return observerMaps_[scope]; }
  std::vector<Handler>& HandlersByScope(const std::string& scope) { return handlerMaps_[scope]; }

  // No scopes means the unnamed scope "", though observers then receive the empty array they were given. What an
  // observer or handler throws ends the call and reaches the caller.
  void Notify(T& data, Scopes scopes);
  void Notify(T& data, std::initializer_list<std::string> scopes = {}) {
    Notify(data, Scopes(scopes.begin(), scopes.size()));
  }

 private:
  std::map<std::string, std::vector<IObserver*>, std::less<>> observerMaps_;
  std::map<std::string, std::vector<Handler>, std::less<>> handlerMaps_;
};

namespace notify_detail {
inline const std::string kUnnamedScope;
}

template <typename T>
void ObserverProvider<T>::Subscribe(IObserver& observer, bool first, Scopes scopes) {
  if (scopes.empty()) scopes = Scopes(&notify_detail::kUnnamedScope, 1);
  for (const std::string& scope : scopes) {
    std::vector<IObserver*>& observers = ObserversByScope(scope);
    if (std::ranges::find(observers, &observer) != observers.end()) continue;
    if (first) {
      observers.insert(observers.begin(), &observer);
    } else {
      observers.push_back(&observer);
    }
  }
}

template <typename T>
void ObserverProvider<T>::Subcribe(const std::string& scope, Handler handler) {
  std::vector<Handler>& handlers = HandlersByScope(scope);
  if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(std::move(handler));
}

template <typename T>
void ObserverProvider<T>::Unsubscribe(IObserver& observer) {
  for (auto& [scope, observers] : observerMaps_) std::erase(observers, &observer);
}

template <typename T>
void ObserverProvider<T>::Unsubscribe(const std::string& scope, const Handler& handler) {
  std::vector<Handler>& handlers = HandlersByScope(scope);
  auto found = std::ranges::find(handlers, handler);
  if (found != handlers.end()) handlers.erase(found);
}

template <typename T>
void ObserverProvider<T>::Notify(T& data, Scopes scopes) {
  Scopes working = scopes.empty() ? Scopes(&notify_detail::kUnnamedScope, 1) : scopes;
  std::vector<IObserver*> told;
  for (const std::string& scope : working) {
    // Copies, so that subscribing or leaving from inside a call changes only the scopes still to come.
    const std::vector<IObserver*> observers = ObserversByScope(scope);
    for (IObserver* observer : observers) {
      if (std::ranges::find(told, observer) != told.end()) continue;
      observer->OnNotify(data, scopes);
      told.push_back(observer);
    }
    const std::vector<Handler> handlers = HandlersByScope(scope);
    for (const Handler& handler : handlers) handler(data);
  }
}

}  // namespace orvix
