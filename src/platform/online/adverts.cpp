/*
 * Plays the part of an advert service: `load` marks a placement ready, `show` uses that up and
 * starts a countdown, `advance` runs it down, and `close` loads the placement again. Events go
 * through the worker's queue, so handlers run on its thread and not inside the call that raised
 * them. `ready_` is shared between threads under `ready_lock_`.
 */
#include "platform/online/adverts.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/engine/files.h"
#include "platform/engine/format.h"
#include "platform/engine/guard.h"
#include "platform/engine/log.h"

namespace online {
namespace {

constexpr std::string_view kEuCountries =
    "AT BE BG CY CZ DE DK EE ES FI FR GR HR HU IE IT LT LU LV MT NL PL PT RO SE SI SK";
constexpr std::string_view kGiven = "given";
constexpr std::string_view kRefused = "refused";
constexpr int kNotInitialised = 1;
constexpr int kNotReady = 2;

Adverts* live = nullptr;

Region region_of(std::string_view country) {
  // The search finds any substring, so the length test keeps out an empty country, which would
  // match at once, and longer pieces such as "AT BE". Case counts: "de" is `kElsewhere`.
  return country.size() == 2 && kEuCountries.find(country) != kEuCountries.npos ? Region::kEu
                                                                                : Region::kElsewhere;
}

}  // namespace

std::string AdvertInfo::json() const {
  return nlohmann::json{{"placement", placement}, {"code", error_code}, {"message", error_message}}.dump();
}

Adverts::Adverts(const std::string& data_directory, std::string_view country)
    : consent_file_(data_directory + "/advert-consent"), region_(region_of(country)) {
  // With no stored answer the consent stays `kUnknown`; any content other than "given" counts as a
  // refusal.
  engine::guarded([this] {
    if (const auto answer = engine::files::read(consent_file_))
      consent_ = *answer == kGiven ? Consent::kGiven : Consent::kRefused;
  });
  live = this;
}

Adverts::~Adverts() { live = nullptr; }

void Adverts::initialise(std::string_view app_id, std::string_view app_key) {
  initialised_ = !app_id.empty() && !app_key.empty();
  if (debug_log_) engine::log::info(engine::cat("adverts: set up for app ", app_id));
}

void Adverts::listen(AdvertEvents events) {
  // The handlers are replaced on the worker, where `raise` also reads them, so `events_` needs no
  // lock.
  worker_.post([this, events = std::move(events)] { events_ = events; });
}

void Adverts::auto_load(const std::vector<std::string>& placements) {
  for (const std::string& placement : placements) load(placement);
}

void Adverts::load(const std::string& placement) {
  if (!initialised_)
    return raise(&AdvertEvents::load_failed, {placement, kNotInitialised, "no app id and key"});
  // Posted ahead of the `loaded` event, so that the placement is in `ready_` when its handler
  // runs. Loading it twice leaves one entry.
  worker_.post([this, placement] {
    const std::lock_guard lock(ready_lock_);
    ready_.insert(placement);
  });
  raise(&AdvertEvents::loaded, {placement});
}

void Adverts::query_region(std::function<void(Region)> listener) {
  worker_.post([this, listener = std::move(listener)] { listener(region_); });
}

bool Adverts::is_ready(std::string_view placement) const {
  const std::lock_guard lock(ready_lock_);
  // While one advert is on screen, no placement counts as ready.
  return !showing_ && ready_.contains(placement);
}

void Adverts::show(std::string_view placement) {
  const std::string name(placement);
  if (!is_ready(name)) return raise(&AdvertEvents::play_failed, {name, kNotReady, "no advert is ready"});
  {
    // `is_ready` takes this same lock, which is not recursive, so it has to be called before this
    // block.
    const std::lock_guard lock(ready_lock_);
    ready_.erase(name);
  }
  showing_ = name;
  seconds_left_ = kCountdown;
  raise(&AdvertEvents::started, {name});
}

void Adverts::advance(float seconds) {
  // A countdown at zero stops here, so the reward comes once per showing. From 5 seconds, two
  // steps of 3 leave 2 and then 0, and the second raises both events.
  if (!showing_ || seconds_left_ == 0) return;
  seconds_left_ = std::max(0.F, seconds_left_ - seconds);
  if (seconds_left_ > 0) return;
  raise(&AdvertEvents::ended, {*showing_});
  raise(&AdvertEvents::rewarded, {*showing_});
}

void Adverts::click() {
  if (showing_) raise(&AdvertEvents::clicked, {*showing_});
}

void Adverts::close() {
  // Clearing `showing_` first makes a second close do nothing. Closing before the countdown ends
  // raises `closed` without `rewarded`.
  const auto placement = std::exchange(showing_, std::nullopt);
  if (!placement) return;
  raise(&AdvertEvents::closed, {*placement});
  load(*placement);
}

void Adverts::answer_consent(bool given) {
  consent_ = given ? Consent::kGiven : Consent::kRefused;
  asks_for_consent_ = false;
  // The answer holds for this run even if it can't be kept, which the player is told.
  try {
    engine::files::making_room([&] { engine::files::write(consent_file_, given ? kGiven : kRefused); });
    untold_consent.kept();
  } catch (const std::exception& error) {
    engine::log::warning(engine::cat("the answer on adverts can't be kept: ", error.what()));
    untold_consent.note(error);
  }
}

void Adverts::raise(AdvertEvents::Handler AdvertEvents::*event, AdvertInfo info) {
  // The member pointer is resolved on the worker, so the handler is the one set when the task
  // runs; an empty handler is skipped.
  worker_.post([this, event, info = std::move(info)] {
    if (events_.*event) (events_.*event)(info);
  });
}

Adverts& adverts() {
  if (!live) throw std::logic_error("the advert service is not set up");
  return *live;
}

}  // namespace online
