/*
 * Carries pending gains from the registry to the flight and reports their progress. A registry
 * notification or a change of the popup queue leads to CanPlayCollect and then PlayAnim, which
 * takes the requests out of the registry and starts one collect for each. The flight answers
 * through onAnimDone, and flying_ holds the numbers of the collects still under way until
 * LandArrival has removed the last one. Subclasses change which requests are taken and what an
 * arrival shows.
 */
#include "framework/panels/collect/collect_handler.h"

#include "engine/core/field_codec.h"
#include "engine/surfaces/popups.h"
#include "framework/panels/collect/collecting_manager.h"

namespace orvix {

void CollectHandler::Reflect(engine::TypeInfo<CollectHandler>& type) {
  type.Base<engine::Component>()
      .Field("collectType", &CollectHandler::type)
      .Field("animConfig", &CollectHandler::animConfig)
      .Field("startSfx", &CollectHandler::startSfx)
      .Field("collectSfx", &CollectHandler::collectSfx)
      .Method("PlayAnim", &CollectHandler::PlayAnim);
}

void CollectHandler::OnCreate() {
  // A subclass's own kind replaces whatever value the field held. This has to be settled before
  // OnEnable, which subscribes under this kind.
  if (std::optional<CollectType> kind = OwnKind()) type = *kind;
  executer = std::make_unique<Executer>(this);
  if (animConfig) {
    // The callback checks a handle, so an arrival reported after this handler is gone does
    // nothing.
    engine::Handle<CollectHandler> self(this);
    animConfig->onAnimDone.Add(
        [self](int count, float percent) {
          if (self) self->OnAnimDone(count, percent);
        },
        this);
  }
}

void CollectHandler::OnEnable() {
  engine::Popups::QueueChanged().Add([this] { OnQueueUpdated(); }, this);
  // Subcribe calls OnNotify before it returns, so pending gains may start to play during this
  // line.
  if (CollectingManager* registry = CollectingManager::Ins()) registry->Subcribe(*this, type);
}

void CollectHandler::OnDisable() {
  engine::Popups::QueueChanged().RemoveOwner(static_cast<const engine::Object*>(this));
  if (CollectingManager* registry = CollectingManager::Ins()) registry->Unsubcribe(*this);
}

void CollectHandler::OnNotify(IObservable&, std::span<const std::string>) {
  // The scopes need no check, as the handler subscribes to a single kind.
  if (CanPlayCollect()) PlayAnim();
}

void CollectHandler::OnQueueUpdated() {
  if (CanPlayCollect()) PlayAnim();
}

bool CollectHandler::CanPlayCollect() const {
  CollectingManager* registry = CollectingManager::Ins();
  if (!registry || !registry->AllowCollect()) return false;
  // With two popups queued, playback waits unless the top allow flag is true; with none queued,
  // the flag does not matter.
  return registry->AllowPopupCollect() || engine::Popups::QueueCount() == 0;
}

void CollectHandler::PlayAnim() {
  CollectingManager* registry = CollectingManager::Ins();
  if (!registry) return;
  // Taking the list out of the registry keeps a later notification from playing the same gains
  // again.
  if (std::shared_ptr<CollectingManager::RequestList> requests = registry->Find(type, true)) DoPlay(*requests);
}

void CollectHandler::DoPlay(const std::vector<std::shared_ptr<CollectRequest>>& requests) {
  if (startSfx) startSfx->Play();
  OnStart.Raise();
  for (const std::shared_ptr<CollectRequest>& request : requests) {
    if (request) PlayCollect(*request);
  }
}

void CollectHandler::DoPlay(const std::shared_ptr<CollectRequest>& request) {
  DoPlay(std::vector<std::shared_ptr<CollectRequest>>{request});
}

void CollectHandler::PlayCollect(const CollectRequest& request) {
  if (!animConfig) return;
  animConfig->Template = request.template_;
  animConfig->Icon = request.icon;
  // The template and icon are set first because the flight is shared by all requests of a batch.
  // LastCollect is read straight after, so that the number belongs to this request.
  animConfig->Collect(request.amount);
  OnCollectStarted(animConfig->LastCollect(), request);
}

void CollectHandler::OnCollectStarted(int collect, const CollectRequest&) {
  if (animConfig && animConfig->MaxUnit() > 0) flying_.insert(collect);
}

// With collects 1 and 2 in the air, the full arrival of 1 returns false and that of 2 returns
// true. A repeat for either finds nothing to erase and returns false, so OnEnd is not raised
// twice.
bool CollectHandler::LandArrival(float percent) {
  if (percent < 1 || !animConfig) return false;
  // Only a collect that was in the air ends, and only once.
  if (flying_.erase(animConfig->ArrivingCollect()) == 0) return false;
  return flying_.empty();
}

void CollectHandler::OnAnimDone(int count, float percent) {
  if (collectSfx) collectSfx->Play();
  OnProcess.Raise(count, percent);
  if (LandArrival(percent)) HandleCollectingEnd();
}

void CollectHandler::HandleCollectingEnd() { OnEnd.Raise(); }

}  // namespace orvix
