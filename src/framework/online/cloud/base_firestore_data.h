#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "engine/core/value.h"
#include "framework/online/cloud/base_remote_data.h"
#include "services/backend/document_store.h"

namespace orvix::remotedata {

// A remote record bound to one document. Changes are not written one by one: they queue by dotted field path
// and go out together, one update a flush, with only the last value of each path.
class BaseFirestoreData : public BaseRemoteData {
 public:
  static void Reflect(engine::TypeInfo<BaseFirestoreData>& type);

  template <typename V>
  void AddRequest(const std::string& field, const V& value) {
    engine::SaveContext context;
    Queue(field, engine::FieldCodec<V>::Write(value, context));
  }
  void AddRequest(const std::string& field, const char* value) { AddRequest(field, std::string(value)); }
  template <typename V>
  void AddRequest(const std::string& field, std::string_view key, const V& value) {
    AddRequest(field + "." + std::string(key), value);
  }
  template <typename V>
  void AddRequest(const std::string& field, std::int64_t key, const V& value) {
    AddRequest(field + "." + std::to_string(key), value);
  }
  // One path a member, in the map's order: field.<id> = value.
  template <typename Map>
  void AddRequests(const std::string& field, const Map& values) {
    for (const auto& [key, value] : values) AddRequest(field, static_cast<std::int64_t>(key), value);
  }

  // Run on a record made for a new document, before it is first written: fields that must start from the
  // player's live state rather than from their defaults are set here.
  virtual void FillNew() {}

  void UploadData() override;
  // Writes the whole record as the document, replacing it.
  void UploadAll();

  const services::DocumentReference& Document() const { return document_; }
  void SetDocument(services::DocumentReference document) { document_ = std::move(document); }

  // The record's document fields: every field its class lists.
  engine::Value Fields() const;
  // Reads the record's fields from a document; members the class does not list are left aside.
  virtual void ReadFields(const engine::Value& fields);

  engine::OrderedMap<std::string, engine::Value> requests;

 private:
  void Queue(const std::string& path, engine::Value value);

  services::DocumentReference document_;
};

}  // namespace orvix::remotedata
