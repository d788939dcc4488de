/*
 * Builds the place shown in load errors and keeps the list of references waiting to be resolved.
 */
#include "engine/core/load_context.h"

#include <cstddef>
#include <functional>

namespace engine {

std::string LoadContext::Where() const {
  std::string where = file_.empty() ? "<data>" : file_;
  where += ": ";
  if (path_.empty()) return where + "/";
  for (const std::string& segment : path_) where += "/" + segment;
  return where;
}

void LoadContext::Fail(std::string_view message) const { throw LoadError(Where() + ": " + std::string(message)); }

// Owner, root and place are stamped now because they change as the load moves on.
void LoadContext::DeferReference(Reference reference) {
  reference.owner = owner_;
  reference.root = root_;
  reference.where = Where();
  references_.push_back(std::move(reference));
}

void LoadContext::ForgetReferencesInto(const void* begin, std::size_t bytes) {
  const auto* first = static_cast<const std::byte*>(begin);
  std::erase_if(references_, [first, bytes](const Reference& reference) {
    const auto* slot = static_cast<const std::byte*>(reference.slot);
    // std::less orders unrelated pointers, which a plain < doesn't guarantee. References without a
    // slot are kept.
    return slot && std::less_equal<>()(first, slot) && std::less<>()(slot, first + bytes);
  });
}

}  // namespace engine
