/*
 * Holds the player's currencies, finds them by id or name, and carries their amounts to and from
 * the player's remote document. OnLoad fills idMaps with currencies that are new in the
 * definitions and builds stringMaps from it, so lookups by name depend on it having run. Outgoing
 * amounts pass through MirrorCurrency, reached from the used and added events or directly from
 * regrowth. Incoming ones are set with SetValue, which raises neither event, so they are not
 * queued back.
 */
#include "framework/player/currency/user_currency.h"

#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/save/local_data.h"
#include "framework/player/document_writes.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

// Single writes and the full upload share this name, so both land in the same map.
const std::string kCurrencies = "Currencies";

bool HasDefinition(Currency& currency) { return currency.Definition() != nullptr; }

}  // namespace

void UserCurrency::Reflect(engine::TypeInfo<UserCurrency>& type) {
  type.Base<RemotableUserData<remotedata::FirestoreUserData>>().Field("idMaps", &UserCurrency::idMaps);
}

std::shared_ptr<UserCurrency> UserCurrency::Ins() { return LocalData::Get<UserCurrency>(); }

std::shared_ptr<Currency> UserCurrency::Get(std::string_view name) {
  std::shared_ptr<UserCurrency> part = Ins();
  if (!part) return nullptr;
  auto found = part->stringMaps.find(name);
  return found == part->stringMaps.end() ? nullptr : found->second;
}

std::shared_ptr<Currency> UserCurrency::Get(int id) {
  std::shared_ptr<UserCurrency> part = Ins();
  if (!part) return nullptr;
  const std::shared_ptr<Currency>* currency = part->idMaps.Find(id);
  // A currency whose definition is gone stays in idMaps but is not handed out; stringMaps leaves
  // it out at load.
  return currency && *currency && HasDefinition(**currency) ? *currency : nullptr;
}

std::vector<std::shared_ptr<Currency>> UserCurrency::Known(bool growableOnly) const {
  std::vector<std::shared_ptr<Currency>> list;
  for (const auto& [id, currency] : idMaps) {
    if (!currency || !HasDefinition(*currency)) continue;
    if (!growableOnly || currency->GrowOverTime()) list.push_back(currency);
  }
  return list;
}

std::vector<std::shared_ptr<Currency>> UserCurrency::Currencies() {
  std::shared_ptr<UserCurrency> part = Ins();
  return part ? part->Known(false) : std::vector<std::shared_ptr<Currency>>{};
}

std::vector<std::shared_ptr<Currency>> UserCurrency::GrowableCurrencies() {
  std::shared_ptr<UserCurrency> part = Ins();
  return part ? part->Known(true) : std::vector<std::shared_ptr<Currency>>{};
}

void UserCurrency::UpdateLogin() {
  for (const auto& currency : GrowableCurrencies()) currency->UpdateLogin();
}

void UserCurrency::OnLoad() {
  RemotableUserData::OnLoad();
  if (GameDefinitionAsset* definitions = GameDefinitionAsset::Ins()) {
    for (const auto& definition : definitions->currencies) {
      // A saved currency keeps its amount: with 1 and 2 saved and 1, 2 and 3 defined, only 3 is
      // created, at its initial value.
      if (!definition || idMaps.Contains(definition->id)) continue;
      idMaps.Set(definition->id, std::make_shared<Currency>(*definition));
      dirty = true;
    }
  }
  stringMaps.clear();
  for (const auto& [id, currency] : idMaps) {
    // Keyed by the definition's name rather than the saved one, so a renamed currency is found
    // under its new name.
    if (currency && HasDefinition(*currency)) stringMaps[currency->Name()] = currency;
  }
  GlobalConfig* config = GlobalConfig::Ins();
  if (config && config->StoreRemoteData()) {
    auto mirror = [this](Currency& currency, UnitApplyType applyType) { OnCurrencyUpdated(currency, applyType); };
    OnCurrencyUsed.Add(mirror);
    OnCurrencyAdded.Add(mirror);
  }
}

void UserCurrency::NotifyCurrencyUsed(Currency& currency, UnitApplyType applyType) {
  OnCurrencyUsed.Raise(currency, applyType);
}

void UserCurrency::NotifCurrencyAdded(Currency& currency, UnitApplyType applyType) {
  OnCurrencyAdded.Raise(currency, applyType);
}

// The apply type is dropped because the document holds amounts only.
void UserCurrency::OnCurrencyUpdated(Currency& currency, UnitApplyType) { MirrorCurrency(currency); }

void UserCurrency::MirrorCurrency(Currency& currency) {
  std::shared_ptr<CurrencyDefinition> definition = currency.Definition();
  if (!definition || !definition->sync) return;
  if (DocumentWrites writes{*this}) {
    // The whole amount is written, not the change, so a later write simply replaces an earlier
    // one.
    const double amount = currency.Value();
    auto& amounts = writes.Record().Currencies;
    if (!amounts) amounts.emplace();
    (*amounts)[currency.Id()] = amount;
    writes.Queue(kCurrencies, currency.Id(), amount);
  }
}

void UserCurrency::OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData) return;
  auto& amounts = remoteData->Currencies.emplace();
  // Takes in currencies without the sync flag too; that flag is tested in MirrorCurrency and
  // OnRemoteDataSync.
  for (const auto& currency : Known(false)) amounts[currency->Id()] = currency->Value();
  DocumentWrites(remoteData).QueueEach(kCurrencies, amounts);
}

void UserCurrency::OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData) return;
  // A document with no amounts yet is filled from the local ones; otherwise the remote amounts
  // win.
  if (!remoteData->Currencies) {
    OnRemoteDataCreated(remoteData);
    return;
  }
  for (const auto& [id, amount] : *remoteData->Currencies) {
    const std::shared_ptr<Currency>* currency = idMaps.Find(id);
    if (!currency || !*currency) continue;
    std::shared_ptr<CurrencyDefinition> definition = (*currency)->Definition();
    // SetValue clamps: a remote 150 under a maximum of 100 becomes 100 locally.
    if (definition && definition->sync) (*currency)->SetValue(amount);
  }
}

}  // namespace orvix
