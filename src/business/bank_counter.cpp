/*
 * Keeps bank operations from overlapping: the busy flag goes up before the operation is awaited
 * and comes down on return or exception.
 */
#include "business/bank_counter.h"

#include "core/registry.h"

void BankCounter::Serve(Routine operation) {
  if (!TurnsAway()) StartRoutine(Occupy(std::move(operation)));
}

bool BankCounter::TurnsAway() const {
  if (busy_) toast("→银行正在处理，请稍候←");
  return busy_;
}

Routine BankCounter::Occupy(Routine operation) {
  busy_ = true;
  try {
    co_await std::move(operation);
  } catch (...) {
    busy_ = false;
    throw;
  }
  busy_ = false;
}
