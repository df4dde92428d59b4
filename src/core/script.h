#pragma once

// What every component of the game builds on.

#include <typeinfo>

#include "core/player_data.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/format.h"
#include "platform/engine/guard.h"
#include "platform/engine/log.h"
#include "platform/engine/numbers.h"
#include "platform/engine/random.h"
#include "platform/ui/widgets.h"

using engine::cat;
using engine::decrease;
using engine::grouped;
using engine::guarded;
using engine::increase;
using engine::NextFrame;
using engine::out_of;
using engine::round_even;
using engine::round_to_int;
using engine::Routine;
using engine::Seconds;
using engine::to_float;
using engine::to_int;
using engine::to_long;

inline constexpr std::string_view kGameScene = "SimulationGame";
inline constexpr std::string_view kMenuScene = "New Scene";

/// The save record of the running game. Throws outside the game scene.
PlayerData& record();

/// A component of the game, with the save record at hand as `data->…`.
class Script : public engine::Component {
 protected:
  struct LiveRecord {
    PlayerData* operator->() const { return &record(); }
    PlayerData& operator*() const { return record(); }
  };

  static constexpr LiveRecord data{};
};

[[noreturn]] void throw_not_in_scene(const std::type_info& component);

/// A component that others reach by its class: the first one created in a scene is `T::Instance()`.
template <class T>
class StaticScript : public Script {
 public:
  ~StaticScript() override {
    if (instance_ == this) instance_ = nullptr;
  }

  /// Throws when the scene has none.
  static T& Instance() {
    if (!instance_) throw_not_in_scene(typeid(T));
    return static_cast<T&>(*instance_);
  }

  /// The scene's, or none.
  static T* Find() { return static_cast<T*>(instance_); }

  void OnCreate() override {
    if (!instance_) instance_ = this;
  }

 private:
  static inline StaticScript* instance_ = nullptr;
};
