#include "framework/online/cloud/base_firestore_data.h"

#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/core/log.h"
#include "framework/online/cloud/base_remote_data_factory.h"
#include "services/backend/backend.h"
#include "services/backend/field_path.h"

namespace orvix::remotedata {
namespace {

// A refused write is lost; the next changes of the same paths carry their own values.
engine::Task<> ReportLost(engine::Task<> write, std::string document) {
  try {
    co_await write;
  } catch (const engine::TaskAbandoned&) {
    // The app is closing before the store answered: what it took is its to keep (the server's outbox keeps it).
  } catch (const std::exception& error) {
    engine::LogWarning("The write to {} was lost: {}", document, error.what());
  }
}

const engine::TypeDesc& DescOf(const BaseFirestoreData& record) {
  const engine::TypeDesc* desc = engine::types::Find(std::type_index(typeid(record)));
  if (!desc) throw std::logic_error("unregistered remote record type " + FullTypeName(typeid(record)));
  return *desc;
}

}  // namespace

void BaseFirestoreData::Reflect(engine::TypeInfo<BaseFirestoreData>&) {}

void BaseFirestoreData::Queue(const std::string& path, engine::Value value) {
  // A queued map takes a change beneath it into its own value, so that no update holds a path and its parent.
  for (auto& [queued, queuedValue] : requests) {
    if (services::IsBeneath(path, queued)) {
      services::SetFieldPath(queuedValue, std::string_view(path).substr(queued.size() + 1), std::move(value));
      return;
    }
  }
  // A write of a path replaces what was queued beneath it, and goes after every change queued before it.
  std::vector<std::string> replaced;
  for (const auto& [queued, queuedValue] : requests) {
    if (queued == path || services::IsBeneath(queued, path)) replaced.push_back(queued);
  }
  for (const std::string& queued : replaced) requests.Erase(queued);
  requests.Set(path, std::move(value));
}

void BaseFirestoreData::UploadData() {
  if (requests.Empty()) return;
  std::vector<services::FieldUpdate> updates(requests.begin(), requests.end());
  requests.Clear();
  ReportLost(services::Backend().documents->Update(document_, std::move(updates)),
             document_.collection + "/" + document_.id);
}

void BaseFirestoreData::UploadAll() {
  ReportLost(services::Backend().documents->Set(document_, Fields()), document_.collection + "/" + document_.id);
}

engine::Value BaseFirestoreData::Fields() const {
  engine::SaveContext context;
  return DescOf(*this).SaveFields(this, context);
}

void BaseFirestoreData::ReadFields(const engine::Value& fields) {
  engine::LoadContext context(document_.collection + "/" + document_.id);
  context.SetStrict(false);
  DescOf(*this).LoadFields(this, fields, context);
}

}  // namespace orvix::remotedata
