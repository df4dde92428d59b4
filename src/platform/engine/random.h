#pragma once

#include <cstdint>
#include <vector>

/// The game's one source of chance.
namespace engine::random {

/// A uniform integer in [low, high); `low` when that range is empty.
int range(int low, int high);

/// Restarts the sequence, and forgets what was scripted and recorded.
void seed(std::uint64_t value);

struct Draw {
  int low, high, value;
  bool operator==(const Draw&) const = default;
};

/// The next draws give these values, whatever their ranges.
void script(const std::vector<int>& values);

/// Keeps every draw from now on for `take_draws`.
void record_draws();
std::vector<Draw> take_draws();

}  // namespace engine::random
