/*
 * Loads, keeps and writes the player's saved parts. Load goes through LoadPart, which returns the
 * part already in userDatas_, reads its file through ReadPart or falls back to CreateNewPart;
 * Save, SaveAll and first creation meet in SavePart. The encoded class name is the file name, so
 * ClassNameOf and EncodeString must keep giving the same text or existing files are no longer
 * found. OnCreate has to set the password before the first file access, since Files() hands it to
 * each store it makes.
 */
#include "framework/data/save/local_data.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/time.h"
#include "engine/crypto/base64.h"
#include "engine/device/data_directory.h"
#include "engine/device/save_file_store.h"
#include "framework/foundation/build_keys.h"

namespace orvix {
namespace {

constexpr const char* kTypeMember = "$type";
constexpr int kBackupNames = 1000;
// A Windows desktop build keeps its saves under keys of its own.
#if defined(_WIN32)
constexpr std::string_view kKeySuffix = "_win";
#else
constexpr std::string_view kKeySuffix = "";
#endif

struct SaveGate {
  bool open = true;
};

// Copies the non-null parts, so that a hook that adds or erases parts cannot disturb the caller's
// loop and each part stays alive until the loop ends.
std::vector<std::shared_ptr<BaseUserData>> Snapshot(
    const engine::OrderedMap<std::string, std::shared_ptr<BaseUserData>>& parts) {
  std::vector<std::shared_ptr<BaseUserData>> all;
  for (const auto& [name, part] : parts) {
    if (part) all.push_back(part);
  }
  return all;
}

}  // namespace

void LocalData::Reflect(engine::TypeInfo<LocalData>& type) {
  type.Property("SaveDataFrequency", &LocalData::SaveDataFrequency, &LocalData::SetSaveDataFrequency)
      .Method("SaveAll", &LocalData::SaveAll);
}

// Only SaveAll reads the gate, so the first write of a new part goes through while it is shut.
bool& LocalData::s_allowSave() {
  static engine::ProcessState<SaveGate> gate;
  return gate.Get().open;
}

void LocalData::OnCreate() { password = Keys().savePassword; }

std::string LocalData::EncodeString(std::string_view name) {
  return engine::EncodeBase64(engine::BytesOf(name)) + std::string(kKeySuffix);
}

// The search for the last scope stops at the first '<', so scopes inside template arguments are
// left alone: orvix::Box<orvix::Item> gives Box<orvix::Item>.
std::string LocalData::ClassNameOf(const std::type_info& type) {
  std::string full = FullClassName(type);
  std::size_t scope = full.rfind("::", full.find('<'));
  return scope == std::string::npos ? full : full.substr(scope + 2);
}

std::string LocalData::SavedTypeNameOf(const std::type_info& type) {
  std::string full = FullClassName(type);
  std::string dotted;
  for (std::size_t i = 0; i < full.size(); ++i) {
    // Both colons become one dot, the extra step skipping the second: in orvix::UserData the match
    // at index 5 moves on to index 7.
    if (full.compare(i, 2, "::") == 0) {
      dotted += '.';
      ++i;
    } else {
      dotted += full[i];
    }
  }
  return dotted;
}

std::string LocalData::BackupNameFor(std::string_view key, int attempt) {
  std::string name = std::string(key) + ".bak";
  return attempt <= 1 ? name : name + std::to_string(attempt);
}

engine::SaveFileStore LocalData::Files() const { return engine::SaveFileStore(engine::DataDirectory(), password); }

std::shared_ptr<BaseUserData> LocalData::LoadPart(const std::string& name, const std::type_info& type,
                                                  const PartMaker& make) {
  if (const std::shared_ptr<BaseUserData>* loaded = userDatas_.Find(name)) return *loaded;
  std::string key = EncodeString(name);
  if (Files().Exists(key)) {
    try {
      std::shared_ptr<BaseUserData> part = ReadPart(key, type, make);
      // Stored before OnLoad, so a Get of the same class from inside the hook finds this instance
      // and does not read the file again.
      userDatas_[name] = part;
      part->OnLoad();
      return part;
    } catch (const std::exception& error) {
      engine::LogWarning("LocalData failed to {} data with Exeception: {}", name, error.what());
      // A failed move leaves the key pending, so the SavePart call in CreateNewPart tries the move
      // again before it writes.
      if (!MoveAside(key)) pendingBackups_.insert(key);
    }
  }
  return CreateNewPart(name, make);
}

std::shared_ptr<BaseUserData> LocalData::ReadPart(const std::string& key, const std::type_info& type,
                                                  const PartMaker& make) {
  engine::Value saved = Files().Read(key);
  if (!saved.IsObject()) throw std::runtime_error("the save file holds no object");
  // ClassNameOf drops the namespace, so two classes could share a key; the full name tells them
  // apart. A file without this member is accepted.
  if (const engine::Value* named = saved.Find(kTypeMember)) {
    std::string expected = SavedTypeNameOf(type);
    if (!named->IsString() || named->AsString() != expected) {
      throw std::runtime_error("the save file holds another class than " + expected);
    }
  }
  return make(&saved);
}

std::shared_ptr<BaseUserData> LocalData::CreateNewPart(const std::string& name, const PartMaker& make) {
  std::shared_ptr<BaseUserData> part = make(nullptr);
  userDatas_[name] = part;
  part->OnInit();
  part->OnLoad();
  SavePart(*part);
  return part;
}

bool LocalData::MoveAside(const std::string& key) {
  std::filesystem::path folder = engine::DataDirectory();
  std::error_code error;
  // A file that is already gone counts as moved, while a failed check does not.
  if (!std::filesystem::exists(folder / key, error)) return !error;
  std::string reason = "every backup name is taken";
  for (int attempt = 1; attempt < kBackupNames; ++attempt) {
    std::filesystem::path backup = folder / BackupNameFor(key, attempt);
    // A rename can replace an existing file, so a name that is taken or cannot be checked is
    // passed over. Attempts run from 1 to 999, ending at .bak999.
    if (std::filesystem::exists(backup, error) || error) continue;
    std::filesystem::rename(folder / key, backup, error);
    if (!error) return true;
    reason = error.message();
    break;
  }
  engine::LogError("LocalData cannot move the unreadable save file {} aside: {}", key, reason);
  return false;
}

engine::Value LocalData::InClear(const BaseUserData& part) { return SerializePart(part, true); }

engine::Value LocalData::SerializePart(const BaseUserData& part, bool inClear) {
  const engine::TypeDesc* desc = engine::types::Find(std::type_index(typeid(part)));
  if (!desc) throw std::logic_error("the part class " + ClassNameOf(typeid(part)) + " is not registered");
  engine::SaveContext context;
  context.SetInClear(inClear);
  // The reflection's functions take the address of the most derived object.
  engine::Value fields = desc->SaveFields(dynamic_cast<const void*>(&part), context);
  engine::Value saved = engine::Value::Object{{kTypeMember, SavedTypeNameOf(typeid(part))}};
  for (auto& member : fields.AsObject()) saved.AsObject().push_back(std::move(member));
  return saved;
}

bool LocalData::SavePart(BaseUserData& part) {
  if (!part.saveLocally) return true;
  part.dirty = false;
  std::string name = ClassNameOf(typeid(part));
  std::string key = EncodeString(name);
  try {
    if (pendingBackups_.contains(key)) {
      if (!MoveAside(key)) throw std::runtime_error("its unreadable file is still in the way");
      pendingBackups_.erase(key);
    }
    Files().Write(key, SerializePart(part));
    return true;
  } catch (const std::exception& error) {
    // The flag goes back up so that the next SaveAll tries this part again.
    part.dirty = true;
    engine::LogError("LocalData failed to save {} data: {}", name, error.what());
    return false;
  }
}

void LocalData::Save(BaseUserData& part) {
  if (LocalData* store = Ins()) {
    store->SavePart(part);
  } else if (part.saveLocally) {
    part.dirty = true;
  }
}

void LocalData::SaveAll(bool forced) {
  if (!s_allowSave()) return;
  for (const std::shared_ptr<BaseUserData>& part : Snapshot(userDatas_)) {
    if (forced || part->dirty) SavePart(*part);
  }
}

void LocalData::DeleteAll() {
  LocalData* store = Ins();
  if (!store) return;
  // The loop runs over a copy because its body erases from the map.
  for (const auto& [name, part] : std::vector(store->userDatas_.begin(), store->userDatas_.end())) {
    if (part && part->preventDelete) continue;
    if (part) part->OnWillDeleted();
    std::string key = EncodeString(name);
    store->Files().Delete(key);
    store->pendingBackups_.erase(key);
    store->userDatas_.Erase(name);
  }
}

void LocalData::LateUpdate() {
  float now = static_cast<float>(engine::time::RealSeconds());
  // lastSaveTime_ holds the next due time: with a frequency of 20, a pass at second 100 sets it to
  // 120, and the next pass waits until the clock is beyond that. It starts at 0, so the first
  // update with a later time runs a pass.
  if (lastSaveTime_ >= now) return;
  // A pass whose writes failed is not tried again before the next interval: the parts stay dirty meanwhile.
  SaveAll(false);
  lastSaveTime_ = now + saveDataFrequency_;
}

void LocalData::OnAppPause(bool paused) {
  if (!paused) return;
  // The hooks run first, so that what they change and mark dirty is part of this write.
  for (const std::shared_ptr<BaseUserData>& part : Snapshot(userDatas_)) part->OnPause();
  SaveAll(false);
  lastSaveTime_ = static_cast<float>(engine::time::RealSeconds()) + saveDataFrequency_;
}

void LocalData::OnAppQuit() {
  for (const std::shared_ptr<BaseUserData>& part : Snapshot(userDatas_)) part->OnQuit();
  // Forced, so a part is written even when its change never set dirty.
  SaveAll(true);
}

}  // namespace orvix
