#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace services::http {

// One write of a document waiting for the server: "set" (payload: the fields), "update" (payload: the list of
// [path, value] pairs) or "delete".
struct PendingWrite {
  std::string op;
  std::string path;
  engine::Value payload;

  // The document after this write, from the document before it (none when there was none).
  std::optional<engine::Value> AppliedTo(std::optional<engine::Value> document) const;
};

// The writes not yet acknowledged by the server, in the order they were made; one file, replaced safely at every
// change, so that a kill or an outage loses none of them and the next launch sends what is left.
class DocumentOutbox {
 public:
  static constexpr const char* kFileName = "outbox.json";

  explicit DocumentOutbox(std::filesystem::path path);

  const std::deque<PendingWrite>& Pending() const { return pending_; }
  void Push(PendingWrite write);
  // The first write was answered.
  void PopFront();
  // The document with every pending write to it applied, in order.
  std::optional<engine::Value> Applied(const std::string& path, std::optional<engine::Value> document) const;

 private:
  void Write() const;

  std::filesystem::path path_;
  std::deque<PendingWrite> pending_;
};

// The last version of each document the store read or wrote, by path, with the device's own writes in it: what a
// read answers when the server cannot be reached.
class DocumentCache {
 public:
  static constexpr const char* kFileName = "documents.json";

  explicit DocumentCache(std::filesystem::path path);

  std::optional<engine::Value> Find(const std::string& path) const;
  void Keep(const std::string& path, std::optional<engine::Value> document);

 private:
  std::filesystem::path path_;
  engine::Value documents_ = engine::Value::MakeObject();
};

}  // namespace services::http
