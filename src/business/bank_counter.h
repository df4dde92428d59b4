#pragma once

#include "core/script.h"

/// The one way to the shared pool: whatever moves money waits for the cloud here, one operation at a time.
class BankCounter : public StaticScript<BankCounter> {
 public:
  /// Starts the operation, unless another is waiting.
  void Serve(Routine operation);
  /// Says so to the player while an operation is waiting.
  bool TurnsAway() const;
  bool busy() const { return busy_; }

 private:
  Routine Occupy(Routine operation);

  bool busy_ = false;
};
