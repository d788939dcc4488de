#include "framework/data/base_data.h"

#include <limits>
#include <random>
#include <stdexcept>
#include <typeindex>

#include "engine/core/load_context.h"
#include "engine/core/random.h"
#include "framework/data/values/invalid_cast.h"

namespace orvix {

void BaseData::Reflect(engine::TypeInfo<BaseData>& type) {
  type.Field("id", &BaseData::id).Field("name", &BaseData::name);
}

BaseData::BaseData(std::string name) : id(NewRecordId()), name(std::move(name)) {}

namespace {

// Record ids have a generator of their own, seeded from the device once a process: making records (loading
// content, new bundles) must not move the game's seeded sequence, and two launches must not repeat their ids.
engine::RandomStream& RecordIds() {
  static engine::RandomStream stream([] {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
  }());
  return stream;
}

}  // namespace

int NewRecordId() { return RecordIds().Range(0, std::numeric_limits<int>::max()); }

std::shared_ptr<BaseData> BaseData::Clone() const {
  const engine::TypeDesc* type = engine::types::Find(std::type_index(typeid(*this)));
  if (!type || !type->makeRecord) throw std::logic_error(std::string("cannot copy unregistered record ") + name);
  const engine::TypeDesc* base = engine::types::Of<BaseData>();
  if (!base || !type->IsA(*base)) throw InvalidCastError(type->name + " is not a BaseData");
  // Records derive from BaseData alone and first, so the made record starts with its BaseData.
  auto copy = std::static_pointer_cast<BaseData>(CopyRecord(*type, this));
  copy->id = NewRecordId();
  return copy;
}

std::shared_ptr<void> CopyRecord(const engine::TypeDesc& type, const void* record) {
  engine::SaveContext save;
  engine::Value fields = type.SaveFields(record, save);
  std::shared_ptr<void> made = type.makeRecord();
  engine::LoadContext load("copy of " + type.name);
  type.LoadFields(made.get(), fields, load);
  return made;
}

}  // namespace orvix
