#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "framework/data/base_data.h"

namespace orvix {

// A player object bound to one definition record by the record's id; the record itself is never saved, only
// looked up again (and kept) on first use. Register DataObject<Detail> before the subclasses that name it as base.
template <typename DetailConfig>
class DataObject {
 public:
  static_assert(std::is_base_of_v<BaseData, DetailConfig>, "a definition record derives from BaseData");

  static void Reflect(engine::TypeInfo<DataObject>& type) {
    type.Field("id", &DataObject::id).Field("detailId", &DataObject::detailId);
  }

  // Both ids 0, as the save reader wants, until the reader or Init sets them.
  DataObject() = default;
  // A random instance id, bound to the definition.
  explicit DataObject(const DetailConfig& detail) : id(NewRecordId()), detailId(detail.id) {}
  virtual ~DataObject() = default;

  int Id() const { return id; }
  int DetailId() const { return detailId; }
  // The definition, looked up on first read and kept; a missing one is looked up again next time.
  std::shared_ptr<DetailConfig> Detail() {
    if (!_detail) _detail = GetDetail();
    return _detail;
  }

  // The definition's name; empty while it has none.
  virtual std::string ToString() {
    std::shared_ptr<DetailConfig> detail = Detail();
    return detail ? detail->name : std::string();
  }
  virtual void Init(int instanceId, int definitionId) {
    id = instanceId;
    detailId = definitionId;
    _detail.reset();
  }
  virtual std::shared_ptr<DetailConfig> GetDetail() = 0;

 protected:
  int id = 0;
  int detailId = 0;
  std::shared_ptr<DetailConfig> _detail;
};

}  // namespace orvix
