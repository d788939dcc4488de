#pragma once

#include <span>
#include <string>

namespace orvix {

// Marks a subject that tells watchers about its changes through an ObserverProvider.
class IObservable {
 public:
  virtual ~IObservable() = default;
};

// A watcher told of a subject's changes with the subject and the scopes the subject named.
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnNotify(IObservable& data, std::span<const std::string> scopes) = 0;
};

}  // namespace orvix
