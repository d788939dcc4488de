#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/foundation/notify/observer_provider.h"

namespace orvix {

// The base of every saved player part. The local store keeps one instance of each part class, loads or makes it
// on first use and writes it to the part's own file; none of the fields here is saved, so a loaded part starts
// clean and with no subscribers.
class BaseUserData : public IObservable {
 public:
  using Scopes = std::span<const std::string>;
  using Handler = ObserverHandler<BaseUserData>;

  static void Reflect(engine::TypeInfo<BaseUserData>& type);

  BaseUserData() = default;
  BaseUserData(const BaseUserData&) = delete;
  BaseUserData& operator=(const BaseUserData&) = delete;
  ~BaseUserData() override = default;

  // Run by the store when the part is made new (no file, or one it could not read).
  virtual void OnInit();
  // Run by the store after loading from the file, and after OnInit for a new part: rebuild what is not saved.
  virtual void OnLoad() {}
  // Settle running values before the pause and quit saves write them.
  virtual void OnPause() {}
  virtual void OnQuit() {}
  // Run by the store's delete-all before the file goes.
  virtual void OnWillDeleted();

  // Subscribes, then tells the observer at once with the scopes as given, so that it shows the current state.
  void Subscribe(IObserver& observer, std::initializer_list<std::string> scopes = {});
  void Subscribe(IObserver& observer, Scopes scopes);
  void Subscribe(IObserver& observer, bool first, Scopes scopes);
  void Subscribe(IObserver& observer, bool first, std::initializer_list<std::string> scopes);
  void Subscribe(const std::string& scope, Handler handler, bool notify);
  void Unsubscribe(IObserver& observer);
  void Unsubscribe(const std::string& scope, const Handler& handler);
  void Notify(Scopes scopes);
  void Notify(std::initializer_list<std::string> scopes = {});

  // Writes the part now. A write that fails leaves the part dirty, so the next save tries again.
  void Save();
  void SaveAndNotify(std::initializer_list<std::string> scopes = {});
  void SaveAndNotify(Scopes scopes);
  // Marks the part for the next periodic, pause or quit save.
  void DirtyAndNotify(std::initializer_list<std::string> scopes = {});
  void DirtyAndNotify(Scopes scopes);

  bool dirty = false;
  bool saveLocally = true;
  bool preventDelete = false;
  ObserverProvider<BaseUserData> provider;
  engine::Event<> OnDelete;
};

}  // namespace orvix
