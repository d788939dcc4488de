#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/load_context.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/data/save/base_user_data.h"
#include "framework/data/singleton_component.h"

namespace engine {
class SaveFileStore;
}

namespace orvix {

// The player's saved parts, one instance of each part class, each in its own encrypted file in the data folder.
// A part is loaded on first use, or made new when it has no file or its file cannot be read (that file is first
// moved aside, so nothing the player had is overwritten). Changed parts are written every SaveDataFrequency
// seconds of real time and at a pause, every part at quit.
class LocalData : public SingletonComponent<LocalData> {
 public:
  static void Reflect(engine::TypeInfo<LocalData>& type);

  static constexpr bool useEncodeFileName = true;
  static constexpr bool useEncode = true;

  // The part of class T, loaded or made on first use; null when the store is gone (at shutdown).
  template <typename T>
  static std::shared_ptr<T> Get();
  template <typename T>
  std::shared_ptr<T> Load();
  // Makes a new T under the class name `id`, runs OnInit and OnLoad, and writes it at once.
  template <typename T>
  std::shared_ptr<T> CreateNew(const std::string& id);

  // Writes one part now, whatever the save gate says; a part whose saveLocally is false is never written.
  static void Save(BaseUserData& part);
  // Writes the dirty parts, or every part when forced, unless the save gate is shut. A part that cannot be
  // written stays dirty and the others are still written.
  void SaveAll(bool forced);
  // Deletes the file of every part but those with preventDelete, and forgets the part; the next Get makes it anew.
  static void DeleteAll();

  // A part's saved fields as its file holds them, but with protected numbers in the clear: for a developer's
  // look at the player state, never for a file.
  static engine::Value InClear(const BaseUserData& part);

  // The file key of a class name: the Base64 text of its bytes, with "_win" after it in a Windows desktop build.
  static std::string EncodeString(std::string_view name);
  // "UserData" for orvix::UserData: the name a part is kept and keyed under.
  static std::string ClassNameOf(const std::type_info& type);
  // "orvix.UserData": the class a save file says it holds.
  static std::string SavedTypeNameOf(const std::type_info& type);
  // Where the unreadable file of a key goes: "<key>.bak", or "<key>.bak2" and on when that is taken.
  static std::string BackupNameFor(std::string_view key, int attempt);

  // The save gate, open at start: while shut, the periodic, pause and quit saves write nothing.
  static bool& s_allowSave();

  float SaveDataFrequency() const { return saveDataFrequency_; }
  void SetSaveDataFrequency(float seconds) { saveDataFrequency_ = seconds; }
  // The real time at which the next periodic save is due.
  float LastSaveTime() const { return lastSaveTime_; }
  void SetLastSaveTime(float seconds) { lastSaveTime_ = seconds; }

  const engine::OrderedMap<std::string, std::shared_ptr<BaseUserData>>& userDatas() const { return userDatas_; }

  std::string password;

  void OnCreate() override;
  void LateUpdate() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  // Makes a part of one class, its fields read from `saved` when there is one.
  using PartMaker = std::function<std::shared_ptr<BaseUserData>(const engine::Value* saved)>;

  std::shared_ptr<BaseUserData> LoadPart(const std::string& name, const std::type_info& type, const PartMaker& make);
  std::shared_ptr<BaseUserData> CreateNewPart(const std::string& name, const PartMaker& make);
  std::shared_ptr<BaseUserData> ReadPart(const std::string& key, const std::type_info& type, const PartMaker& make);
  // The single-part write; false (logged, the part left dirty) when the file could not be written.
  bool SavePart(BaseUserData& part);
  static engine::Value SerializePart(const BaseUserData& part, bool inClear = false);
  // Moves an unreadable file out of the way of the part that replaces it; false when it could not.
  bool MoveAside(const std::string& key);
  engine::SaveFileStore Files() const;

  template <typename T>
  static PartMaker MakerOf();

  float saveDataFrequency_ = 20;
  float lastSaveTime_ = 0;
  engine::OrderedMap<std::string, std::shared_ptr<BaseUserData>> userDatas_;
  // Keys whose unreadable file is still in place: nothing is written over it until it has been moved aside.
  std::set<std::string> pendingBackups_;
};

template <typename T>
LocalData::PartMaker LocalData::MakerOf() {
  static_assert(std::is_base_of_v<BaseUserData, T>, "a saved part derives from BaseUserData");
  return [](const engine::Value* saved) -> std::shared_ptr<BaseUserData> {
    auto part = std::make_shared<T>();
    if (saved) {
      const engine::TypeDesc* desc = engine::types::Of<T>();
      if (!desc) throw std::logic_error("the part class " + ClassNameOf(typeid(T)) + " is not registered");
      engine::LoadContext context("save of " + ClassNameOf(typeid(T)));
      // Members a later version dropped are passed over, as is the class name.
      context.SetStrict(false);
      desc->LoadFields(part.get(), *saved, context);
    }
    return part;
  };
}

template <typename T>
std::shared_ptr<T> LocalData::Get() {
  LocalData* store = Ins();
  return store ? store->Load<T>() : nullptr;
}

template <typename T>
std::shared_ptr<T> LocalData::Load() {
  return std::dynamic_pointer_cast<T>(LoadPart(ClassNameOf(typeid(T)), typeid(T), MakerOf<T>()));
}

template <typename T>
std::shared_ptr<T> LocalData::CreateNew(const std::string& id) {
  return std::dynamic_pointer_cast<T>(CreateNewPart(id, MakerOf<T>()));
}

}  // namespace orvix
