#pragma once

#include "core/script.h"
#include "platform/engine/audio.h"

/// The background music and its volume slider.
class Shezhi : public Script {
 public:
  ~Shezhi() override { bgm.stop(); }

  void OnStart() override {
    volume->set_value_quietly(data->Yinliang);
    bgm.set_volume(volume->value());
    bgm.play();
  }

  /// The slider moved.
  void yinliang() {
    bgm.set_volume(volume->value());
    data->Yinliang = volume->value();
  }

  engine::Music bgm{"Sound/music"};
  ui::Slider* volume = nullptr;
};
