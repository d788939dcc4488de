#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/audio/sound_player.h"
#include "framework/foundation/notify/observer.h"
#include "framework/foundation/scene/executer.h"
#include "framework/panels/collect/anim_config.h"
#include "framework/panels/collect/collect_request.h"

namespace orvix {

// Stands beside a counter and plays the pending gains of one collect kind as flying icons, whenever playback is
// allowed: the registry's master switch is on, and either no popup is queued or the allow-popup flag is up. It
// hears its kind in the registry and every change of the popup queue while enabled; what it cannot play yet stays
// pending. OnEnd comes once the last collect it has in the air has landed.
class CollectHandler : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<CollectHandler>& type);

  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;
  void OnCreate() override;
  void Start() override {}
  void OnEnable() override;
  void OnDisable() override;

  bool CanPlayCollect() const;
  // Takes the pending requests of this handler's kind and plays them.
  virtual void PlayAnim();
  void DoPlay(const std::vector<std::shared_ptr<CollectRequest>>& requests);
  void DoPlay(const std::shared_ptr<CollectRequest>& request);
  void PlayCollect(const CollectRequest& request);
  // Told on every arrival, with that collect's arrivals and share.
  virtual void OnAnimDone(int count, float percent);
  void HandleCollectingEnd();

  // Whether a collect of this handler is still in the air.
  bool Collecting() const { return !flying_.empty(); }

  // "collectType" in content files, whose "type" names the class.
  CollectType type = CollectType::Currency;
  engine::Handle<AnimConfig> animConfig;
  engine::Handle<SoundPlayer> startSfx;
  engine::Handle<SoundPlayer> collectSfx;
  engine::Event<> OnStart;
  engine::Event<> OnEnd;
  engine::Event<int, float> OnProcess;
  std::unique_ptr<Executer> executer;

 protected:
  // The kind a subclass always shows.
  virtual std::optional<CollectType> OwnKind() const { return std::nullopt; }
  // A collect has been handed to the flight under that number.
  virtual void OnCollectStarted(int collect, const CollectRequest& request);
  // Ends the arriving collect when its share is full; true when that was the last one in the air.
  bool LandArrival(float percent);

 private:
  void OnQueueUpdated();

  std::set<int> flying_;
};

}  // namespace orvix
