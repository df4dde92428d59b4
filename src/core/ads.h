#pragma once

#include <functional>

#include "core/script.h"

/// The game's one door to rewarded adverts.
class Ads : public Script {
 public:
  using Action = std::function<void()>;

  ~Ads() override;

  /// Shows an advert. If it is watched to its reward and closed, `success` runs once, in a later frame of
  /// the main loop, also while the world is paused. Otherwise nothing happens, and nobody is told.
  static void PlayAd(Action success);

  bool IsReady() const;
  void showAutoAd(Action action);
  /// Queues an action for the next frame. Any thread may call it.
  static void DoCallback(Action action);

  void OnCreate() override;
  void OnFrame() override;

 private:
  void InitializeAds();
  void addAutoLoadAdPlacementID();

  static inline Ads* instance = nullptr;
};
