// The backend with 100,000 users. Goals: the top 100 in 5 ms, a player's own rank about as quickly.

#include <benchmark/benchmark.h>

#include <string>

#include "backend/backend.h"
#include "backend/http_server.h"
#include "backend/leaderboards.h"
#include "crowded_file.h"
#include "platform/online/cloud_client.h"
#include "settings.h"

namespace {

using bench::CrowdedFile;
using bench::kBoard;

/// That file embedded and served, a player in last place and one in the middle of the board.
struct World {
  World() {
    embedded.update_statistics(token, {{kBoard, -1}});
    embedded.update_statistics(middle, {{kBoard, 500'000.5}});
  }

  CrowdedFile file;
  backend::Backend served{{file.path}};
  backend::HttpServer server{served, {}};
  online::CloudClient embedded{online::embedded_transport({file.path})};
  online::CloudClient remote{online::http_transport("http://127.0.0.1:" + std::to_string(server.port()))};
  const std::string token = embedded.register_user("last", "secret", {2000, 1, 1}).token;
  const std::string middle = embedded.register_user("middle", "secret", {2000, 1, 1}).token;
};

World& world() {
  static World instance;
  return instance;
}

/// The file with all but the top thousand players on one value, as those who have paid no tax yet are.
const std::string& tied(const std::string& path) {
  backend::Database database(path);
  backend::Transaction transaction(database, backend::Transaction::kWrite);
  transaction.run("UPDATE statistics SET value = 0 WHERE user > 1000");
  transaction.commit();
  return path;
}

/// That file read by the boards themselves, as its players have no password to log in with.
struct TiedBoard {
  CrowdedFile file{"tied"};
  backend::Database database{tied(file.path)};
  backend::Leaderboards boards{database};
};

TiedBoard& tied_board() {
  static TiedBoard instance;
  return instance;
}

void backend_open(benchmark::State& state) {
  const backend::Options options{world().file.path};
  for (auto _ : state) online::embedded_transport(options);
}

void backend_top_100(benchmark::State& state) {
  World& game = world();
  for (auto _ : state) game.embedded.top_entries(kBoard, 0, 100);
}

/// The last page that a board's reader may ask for.
void backend_top_100_from(benchmark::State& state) {
  World& game = world();
  for (auto _ : state) game.embedded.top_entries(kBoard, static_cast<int>(state.range(0)), 100);
}

void backend_own_rank(benchmark::State& state) {
  World& game = world();
  for (auto _ : state) game.embedded.entries_around(game.token, kBoard, 1);
}

void backend_own_rank_in_the_middle(benchmark::State& state) {
  World& game = world();
  for (auto _ : state) game.embedded.entries_around(game.middle, kBoard, 1);
}

/// A player's own rank among equals, near the start of their run and at its end.
void backend_own_rank_among_equals(benchmark::State& state) {
  TiedBoard& board = tied_board();
  for (auto _ : state) board.boards.around(static_cast<int>(state.range(0)), kBoard, 1);
}

/// A player who climbs to the top and falls back to the foot, each a write of its own.
void backend_statistic_moves(benchmark::State& state) {
  World& game = world();
  double value = -1;
  for (auto _ : state)
    game.embedded.update_statistics(game.token, {{kBoard, value = value < 0 ? 2e6 : -1}}, true);
}

void server_bank_reads(benchmark::State& state) {
  World& game = world();
  for (auto _ : state) game.remote.query_bank("bank");
  state.SetItemsProcessed(state.iterations());
}

void server_bank_increments(benchmark::State& state) {
  World& game = world();
  for (auto _ : state) game.remote.increment_bank(game.token, settings::kBankRecordId, "Money2", 1);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(backend_open)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(backend_top_100)->Unit(benchmark::kMillisecond);
BENCHMARK(backend_top_100_from)->Arg(backend::Leaderboards::kDeepestSkip)->Unit(benchmark::kMillisecond);
BENCHMARK(backend_own_rank)->Unit(benchmark::kMillisecond);
BENCHMARK(backend_own_rank_in_the_middle)->Unit(benchmark::kMillisecond);
BENCHMARK(backend_own_rank_among_equals)->Arg(1300)->Arg(bench::kUsers)->Unit(benchmark::kMillisecond);
BENCHMARK(backend_statistic_moves)->Unit(benchmark::kMillisecond);
BENCHMARK(server_bank_reads)->Unit(benchmark::kMillisecond)->Threads(8)->UseRealTime();
BENCHMARK(server_bank_increments)->Unit(benchmark::kMillisecond)->Threads(8)->UseRealTime();

}  // namespace
