#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/value.h"

namespace engine {

// A content fault: the message names the file and the place in it.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a load is, for error messages, and how references to other objects get resolved once all are made.
class LoadContext {
 public:
  // A reference field asks for the object at a path; accepts tells whether an object is of the wanted class,
  // assign stores the one found. slot is the address assign writes to, when it writes to one field.
  struct Reference {
    std::string path;
    Object* owner = nullptr;
    Object* root = nullptr;
    std::function<bool(Object*)> accepts;
    std::function<void(Object*)> assign;
    std::string where;
    std::string wanted;
    const void* slot = nullptr;
  };

  LoadContext() = default;
  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  const std::string& File() const { return file_; }
  // "scenes/home.json: /objects/2/components/0/speed"
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;

  void Push(std::string segment) { path_.push_back(std::move(segment)); }
  void Pop() { path_.pop_back(); }

  // The object whose fields are being read; relative reference paths start there.
  Object* Owner() const { return owner_; }
  void SetOwner(Object* owner) { owner_ = owner; }

  // The top of the file or template being read; "^" paths start there.
  Object* Root() const { return root_; }
  void SetRoot(Object* root) { root_ = root; }

  void DeferReference(Reference reference);
  // Drops the pending references that would write into [begin, begin + bytes): a field read again (a template's
  // override of a list, say) is about to destroy that storage.
  void ForgetReferencesInto(const void* begin, std::size_t bytes);
  void AppendReferences(std::vector<Reference> references) {
    for (auto& reference : references) references_.push_back(std::move(reference));
  }
  std::vector<Reference> TakeReferences() { return std::move(references_); }

  // Unknown fields are errors unless a caller reads loosely (old save files, say).
  bool Strict() const { return strict_; }
  void SetStrict(bool strict) { strict_ = strict; }

 private:
  std::string file_;
  std::vector<std::string> path_;
  Object* owner_ = nullptr;
  Object* root_ = nullptr;
  std::vector<Reference> references_;
  bool strict_ = true;
};

// Pushes one path segment for the life of a scope.
class LoadScope {
 public:
  LoadScope(LoadContext& context, std::string segment) : context_(context) { context_.Push(std::move(segment)); }
  LoadScope(LoadContext& context, std::size_t index) : LoadScope(context, std::to_string(index)) {}
  ~LoadScope() { context_.Pop(); }
  LoadScope(const LoadScope&) = delete;
  LoadScope& operator=(const LoadScope&) = delete;

 private:
  LoadContext& context_;
};

// How references are written when saving or cloning; without a writer they are saved as null. A save for a
// person to read (a developer's look at the player state) asks for values kept secret on disk in the clear.
class SaveContext {
 public:
  using ReferenceWriter = std::function<Value(Object* target, Object* owner)>;

  SaveContext() = default;
  explicit SaveContext(ReferenceWriter writer) : writer_(std::move(writer)) {}

  Value WriteReference(Object* target) const { return target && writer_ ? writer_(target, owner_) : Value(); }
  Object* Owner() const { return owner_; }
  void SetOwner(Object* owner) { owner_ = owner; }
  bool InClear() const { return inClear_; }
  void SetInClear(bool inClear) { inClear_ = inClear; }

 private:
  ReferenceWriter writer_;
  Object* owner_ = nullptr;
  bool inClear_ = false;
};

}  // namespace engine
