#pragma once

#include <memory>
#include <string>

#include "framework/data/base_data.h"

namespace orvix {

// A record bound to a definition record by id; the subclass says which asset holds the definitions. Its fields
// are listed with ReflectDetail.
template <typename TDefinition>
class BaseDetail : public BaseData {
 public:
  template <typename T>
  static void ReflectDetail(engine::TypeInfo<T>& type) {
    type.template Base<BaseData>().template Field<int>("definitionId", &BaseDetail::definitionId);
  }

  BaseDetail() = default;
  // Named for the definition, with a fresh random id of its own.
  explicit BaseDetail(const TDefinition& definition) : BaseData(definition.name), definitionId(definition.id) {}

  virtual std::shared_ptr<TDefinition> GetDefinition(int definitionId) const = 0;
  // Looked up again on every read.
  std::shared_ptr<TDefinition> Definition() const { return GetDefinition(definitionId); }

  int definitionId = 0;
};

}  // namespace orvix
