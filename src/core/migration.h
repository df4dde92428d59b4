#pragma once

#include "core/script.h"

/// Brings a save record, old or new, up to the current version's content, once.
class Banbengengxin : public StaticScript<Banbengengxin> {
 public:
  void Banbengengxin_Main();
};
