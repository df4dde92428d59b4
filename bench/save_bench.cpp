/*
 * Times turning a save with a thousand ranking records into text and back. Both benchmarks build
 * their input before the loop, so the timing covers the conversion alone, and DoNotOptimize keeps
 * the compiler from dropping the unused result.
 */
#include <benchmark/benchmark.h>

#include "core/save_text.h"

namespace {

PlayerData with_a_thousand_ranking_records() {
  PlayerData data(kNewGame);
  // Scores repeat every fifty records, so i = 50 has 50.0 again; the + 3 keeps the divisor above
  // zero at i = 0.
  for (int i = 0; i < 1000; ++i)
    data.AI_Zuopin_Main({.savenum = i,
                         .AIzuopinName = "热血的探险家",
                         .AIGongsiname = "暴学娱乐",
                         .AIzuopinPingFen = 50.0 + i % 50,
                         .AIzuopinIpName = "热血的探险家",
                         .AIzuopinIPRedu = 0.6,
                         .AIzuopinMainType = "角色扮演",
                         .AIzuopinSecondType = "赛博朋克",
                         .AIzuopinFaxingshang = "不完美游戏",
                         .AIzuopinYinqing = "单机引擎",
                         .AIzuopinPingTai = "Switch,PS主机,PC",
                         .AIzuopinMaiChuFenShu = 1e6 / (i + 3),
                         .AIzuopinGetMoney = 12'345.0 * i,
                         .AIzuopinZhiliang = 300,
                         .AIzuopinGetJiangXiang = "未中奖"});
  return data;
}

void SaveToText(benchmark::State& state) {
  const PlayerData data = with_a_thousand_ranking_records();
  while (state.KeepRunning()) benchmark::DoNotOptimize(to_save_text(data));
}
BENCHMARK(SaveToText)->Unit(benchmark::kMillisecond);

void SaveFromText(benchmark::State& state) {
  // The input is what to_save_text writes, so a change to its format moves this figure too.
  const std::string text = to_save_text(with_a_thousand_ranking_records());
  while (state.KeepRunning()) benchmark::DoNotOptimize(from_save_text(text));
}
BENCHMARK(SaveFromText)->Unit(benchmark::kMillisecond);

}  // namespace
