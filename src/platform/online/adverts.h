#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/files.h"
#include "platform/online/worker.h"

namespace online {

enum class Region { kElsewhere, kEu };
enum class Consent { kUnknown, kGiven, kRefused };

/// What an advert event tells.
struct AdvertInfo {
  std::string placement;
  int error_code = 0;
  std::string error_message = {};

  std::string json() const;
};

/// The eight events. They are raised on the service's own thread.
struct AdvertEvents {
  using Handler = std::function<void(const AdvertInfo&)>;

  Handler loaded, load_failed, started, ended, play_failed, clicked, rewarded, closed;
};

/// The rewarded-advert service. It shows a house advert that earns its reward after a countdown, and loads
/// the next one by itself. A program has one at a time.
class Adverts {
 public:
  static constexpr float kCountdown = 5;

  Adverts(const std::string& data_directory, std::string_view country);
  ~Adverts();

  // Set-up, before anything is loaded.
  void set_debug_log(bool on) { debug_log_ = on; }
  void initialise(std::string_view app_id, std::string_view app_key);
  bool initialised() const { return initialised_; }
  void listen(AdvertEvents events);
  void auto_load(const std::vector<std::string>& placements);

  /// Answers on the service's thread, where `consent` and `ask_for_consent` may be used too.
  void query_region(std::function<void(Region)> listener);
  Consent consent() const { return consent_; }
  void ask_for_consent() { asks_for_consent_ = true; }

  bool is_ready(std::string_view placement) const;
  void show(std::string_view placement);

  // For the service's screens, on the main thread.
  bool showing() const { return showing_.has_value(); }
  float seconds_left() const { return seconds_left_; }
  /// Lets real time pass for the advert on screen.
  void advance(float seconds);
  void click();
  void close();
  bool asks_for_consent() const { return asks_for_consent_; }
  void answer_consent(bool given);
  /// Why the last answer could not be kept in the data folder, until the player is told.
  engine::files::Untold untold_consent;

  void wait_until_idle() const { worker_.wait_until_idle(); }

 private:
  void load(const std::string& placement);
  void raise(AdvertEvents::Handler AdvertEvents::*event, AdvertInfo info);

  std::string consent_file_;
  Region region_;
  std::atomic<Consent> consent_ = Consent::kUnknown;
  std::atomic<bool> asks_for_consent_ = false;
  bool debug_log_ = false;
  bool initialised_ = false;
  std::optional<std::string> showing_;  ///< The placement on screen.
  float seconds_left_ = 0;
  mutable std::mutex ready_lock_;
  std::set<std::string, std::less<>> ready_;
  AdvertEvents events_;  ///< Only the worker touches them.
  Worker worker_;
};

Adverts& adverts();

}  // namespace online
