/*
 * Connects a saved player part to its observers and to the local store. The subscribe and notify
 * overloads narrow down to the provider, and saving goes through LocalData, either at once or
 * later by way of the dirty mark.
 */
#include "framework/data/save/base_user_data.h"

#include "framework/data/save/local_data.h"

namespace orvix {

void BaseUserData::Reflect(engine::TypeInfo<BaseUserData>&) {}

// A new part has no file content of its own yet, so it is marked for the next save.
void BaseUserData::OnInit() { dirty = true; }

void BaseUserData::OnWillDeleted() { OnDelete.Raise(); }

void BaseUserData::Subscribe(IObserver& observer, std::initializer_list<std::string> scopes) {
  // The span only borrows the list's strings, which live until this call ends; an observer that
  // needs the scopes later must copy them.
  Subscribe(observer, false, Scopes(scopes.begin(), scopes.size()));
}

void BaseUserData::Subscribe(IObserver& observer, Scopes scopes) { Subscribe(observer, false, scopes); }

void BaseUserData::Subscribe(IObserver& observer, bool first, std::initializer_list<std::string> scopes) {
  Subscribe(observer, first, Scopes(scopes.begin(), scopes.size()));
}

void BaseUserData::Subscribe(IObserver& observer, bool first, Scopes scopes) {
  provider.Subscribe(observer, first, scopes);
  // Goes straight to this observer, so those subscribed earlier are not told again.
  observer.OnNotify(*this, scopes);
}

void BaseUserData::Subscribe(const std::string& scope, Handler handler, bool notify) {
  provider.Subcribe(scope, handler);
  if (notify) handler(*this);
}

void BaseUserData::Unsubscribe(IObserver& observer) { provider.Unsubscribe(observer); }

void BaseUserData::Unsubscribe(const std::string& scope, const Handler& handler) {
  provider.Unsubscribe(scope, handler);
}

void BaseUserData::Notify(Scopes scopes) { provider.Notify(*this, scopes); }

void BaseUserData::Notify(std::initializer_list<std::string> scopes) { Notify(Scopes(scopes.begin(), scopes.size())); }

void BaseUserData::Save() {
  // Cleared before the write, so that a mark set during it survives.
  dirty = false;
  LocalData::Save(*this);
}

void BaseUserData::SaveAndNotify(std::initializer_list<std::string> scopes) {
  SaveAndNotify(Scopes(scopes.begin(), scopes.size()));
}

void BaseUserData::SaveAndNotify(Scopes scopes) {
  Save();
  Notify(scopes);
}

void BaseUserData::DirtyAndNotify(std::initializer_list<std::string> scopes) {
  DirtyAndNotify(Scopes(scopes.begin(), scopes.size()));
}

void BaseUserData::DirtyAndNotify(Scopes scopes) {
  // Marked before notifying: an observer that saves in response clears the mark, and setting it
  // afterwards would cause a needless second write.
  dirty = true;
  Notify(scopes);
}

}  // namespace orvix
