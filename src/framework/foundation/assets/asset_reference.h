#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/field_codec.h"
#include "engine/core/task.h"

namespace orvix {

// A content path by which an asset is loaded asynchronously, with the load it last started: none yet, running,
// or finished with its asset (null when the load failed). Authored as the path's text.
struct AssetReference {
  std::string key;
  engine::Task<std::shared_ptr<void>> operation;
  std::type_index loadedType = typeid(void);

  bool OperationIsValid() const { return operation.IsValid(); }
  // The finished load's asset; null while none has finished.
  std::shared_ptr<void> Result() const;
};

}  // namespace orvix

template <>
struct engine::FieldCodec<orvix::AssetReference> {
  static void Read(const Value& value, orvix::AssetReference& out, LoadContext& context) {
    FieldCodec<std::string>::Read(value, out.key, context);
  }
  static Value Write(const orvix::AssetReference& in, SaveContext&) { return Value(in.key); }
};
