/*
 * Shows rewarded adverts and carries their rewards from the advert service's thread to the main
 * loop. PlayAd keeps the action in callBack, onReward sets canReward, and the close event then
 * copies the action into callbacks, which OnFrame empties and runs. The lock guards callBack and
 * callbacks, while the flag is atomic. OnCreate must have run first, since PlayAd needs the
 * instance.
 */
#include "core/ads.h"

#include <atomic>
#include <mutex>

#include "platform/online/adverts.h"
#include "settings.h"

namespace {

using online::AdvertInfo;

// Shared with the advert service's thread.
std::atomic<bool> canReward = false;
// Recursive because onAdVideoClosedEvent holds it while calling DoCallback, which locks it again;
// a plain mutex would deadlock there.
std::recursive_mutex actions_lock;
Ads::Action callBack;                ///< The reward of the advert shown last.
std::vector<Ads::Action> callbacks;  ///< Rewards waiting for the main loop.

void didGetUserLocation(online::Adverts& adverts, online::Region location) {
  engine::log::info(cat("Developer callback didGetUserLocation(): ", static_cast<int>(location)));
  if (location == online::Region::kEu && adverts.consent() == online::Consent::kUnknown)
    adverts.ask_for_consent();
}

void onAdLoad(const AdvertInfo& advert) {
  engine::log::info("执行了没啊a aa a ");
  engine::log::info(cat("Developer callback onAdLoad :", advert.placement));
}

void onAdLoadFail(const AdvertInfo& advert) {
  engine::log::info(cat("Developer callback onAdLoadFail :", advert.placement,
                        "--erg.code:", advert.error_code, "--msg:", advert.error_message));
}

void onAdVideoStartEvent(const AdvertInfo& advert) {
  engine::log::info("Developer onAdVideoStartEvent------->" + advert.json());
}
void onAdVideoEndEvent(const AdvertInfo& advert) {
  engine::log::info("Developer onAdVideoEndEvent------->" + advert.json());
}
void onAdVideoPlayFail(const AdvertInfo& advert) { engine::log::info(advert.json()); }
void onAdClick(const AdvertInfo& advert) {
  engine::log::info("Developer callback onAdClick :" + advert.placement);
}

void onReward(const AdvertInfo& advert) {
  engine::log::info("Developer onReward------->" + advert.json());
  // Only noted here: the action waits for the close event, so nothing is queued while the advert
  // is still open.
  canReward = true;
}

void onAdVideoClosedEvent(const AdvertInfo& advert) {
  engine::log::info("Developer onAdVideoClosedEvent------->" + advert.json());
  // Reads and clears the flag in one step, so one reward queues the action once even if a second
  // close event follows.
  if (!canReward.exchange(false)) return;
  const std::lock_guard lock(actions_lock);
  Ads::DoCallback(callBack);
}

}  // namespace

Ads::~Ads() {
  // An instance that a newer one has replaced leaves the shared actions alone.
  if (instance != this) return;
  instance = nullptr;
  // The rewards of a scene refer to its components, and end with them.
  const std::lock_guard lock(actions_lock);
  callBack = nullptr;
  callbacks.clear();
}

void Ads::OnCreate() {
  engine::log::info("广告执行了么！！！！！！");
  instance = this;
  // The service may already be up from an earlier scene; then only the instance changes, and the
  // listeners aren't registered twice.
  if (online::adverts().initialised()) return;
  InitializeAds();
  addAutoLoadAdPlacementID();
}

void Ads::InitializeAds() {
  online::Adverts& adverts = online::adverts();
  canReward = false;
  adverts.set_debug_log(true);
  adverts.query_region([&adverts](online::Region location) { didGetUserLocation(adverts, location); });
  adverts.initialise(settings::kAdvertAppId, settings::kAdvertAppKey);
}

void Ads::addAutoLoadAdPlacementID() {
  online::adverts().listen({.loaded = onAdLoad,
                            .load_failed = onAdLoadFail,
                            .started = onAdVideoStartEvent,
                            .ended = onAdVideoEndEvent,
                            .play_failed = onAdVideoPlayFail,
                            .clicked = onAdClick,
                            .rewarded = onReward,
                            .closed = onAdVideoClosedEvent});
  online::adverts().auto_load({std::string(settings::kAdvertPlacement)});
}

void Ads::PlayAd(Action success) {
  if (!instance) throw_not_in_scene(typeid(Ads));
  if (!instance->IsReady()) return engine::log::error("广告加载中, 请稍后再试");
  instance->showAutoAd(std::move(success));
}

bool Ads::IsReady() const { return online::adverts().is_ready(settings::kAdvertPlacement); }

void Ads::showAutoAd(Action action) {
  {
    // The lock ends with this block, so show runs without it.
    const std::lock_guard lock(actions_lock);
    callBack = std::move(action);
  }
  online::adverts().show(settings::kAdvertPlacement);
}

void Ads::DoCallback(Action action) {
  const std::lock_guard lock(actions_lock);
  callbacks.push_back(std::move(action));
}

void Ads::OnFrame() {
  std::vector<Action> due;
  {
    const std::lock_guard lock(actions_lock);
    // Taking the whole queue under the lock lets the actions run without it; one that queues
    // another fills the emptied list, which waits for the next frame.
    due.swap(callbacks);
  }
  for (const Action& action : due) {
    // Calling an empty std::function would throw.
    if (!action) continue;
    engine::log::info(cat("广告回调：", action.target_type().name()));
    guarded(action);
  }
}
