#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/base_data.h"

namespace orvix {

// A player group bound to one group definition, whose id it shares. Register GroupObject<Detail> before the
// subclasses that name it as base.
template <typename GroupDetail>
class GroupObject {
 public:
  static_assert(std::is_base_of_v<BaseData, GroupDetail>, "a group definition derives from BaseData");

  static void Reflect(engine::TypeInfo<GroupObject>& type) { type.Field("id", &GroupObject::id); }

  GroupObject() = default;
  explicit GroupObject(const GroupDetail& detail) : id(detail.id) {}
  virtual ~GroupObject() = default;

  int Id() const { return id; }
  // The group definition, looked up on first read and kept; a missing one is looked up again next time.
  std::shared_ptr<GroupDetail> Detail() {
    if (!_detail) _detail = GetDetail();
    return _detail;
  }

  virtual std::shared_ptr<GroupDetail> GetDetail() = 0;

 protected:
  int id = 0;
  std::shared_ptr<GroupDetail> _detail;
};

}  // namespace orvix
