/*
 * Draws integers from one shared Source, made on first use with a seed from the system. Scripted
 * values go out first, in order, and only then does the generator run; range records either kind
 * while recording is on.
 */
#include "platform/engine/random.h"

#include <deque>
#include <random>
#include <utility>

namespace engine::random {
namespace {

struct Source {
  std::mt19937_64 generator;
  std::deque<int> scripted = {};
  bool recording = false;
  std::vector<Draw> draws = {};
};

Source& source() {
  static Source instance{std::mt19937_64(std::random_device()())};
  return instance;
}

int next(Source& from, int low, int high) {
  if (!from.scripted.empty()) {
    const int value = from.scripted.front();
    from.scripted.pop_front();
    return value;
  }
  // The distribution includes both ends, hence high - 1: range(0, 3) gives 0, 1 or 2. An empty
  // range leaves the generator untouched.
  return high > low ? std::uniform_int_distribution(low, high - 1)(from.generator) : low;
}

}  // namespace

int range(int low, int high) {
  const int value = next(source(), low, high);
  if (source().recording) source().draws.push_back({low, high, value});
  return value;
}

// Replaces the whole Source, so recording is switched off too.
void seed(std::uint64_t value) { source() = {std::mt19937_64(value)}; }

void script(const std::vector<int>& values) {
  source().scripted.insert(source().scripted.end(), values.begin(), values.end());
}

void record_draws() { source().recording = true; }

std::vector<Draw> take_draws() { return std::exchange(source().draws, {}); }

}  // namespace engine::random
