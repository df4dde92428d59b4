// The entries that a live update can roll, in three rarities.

#include <array>

#include "core/world_tables.h"

namespace {

using Entry = PlayerData::GengxinCitiao;

/// An entry's value without a licence, for a single-player game and for an online game.
struct Values {
  double unlicensed, single_player, online;
};

// For entries where neither the licence nor the kind of game makes a difference.
constexpr Values all(double value) { return {value, value, value}; }

/// Blue, purple and gold.
using ByRarity = std::array<Values, 3>;

// One kind of entry in all three rarities. Without `revised`, the migration leaves the saved row
// as it is.
struct Kind {
  const char* key;
  const char* before_value;  ///< The slot's text is the value between these two.
  const char* after_value;
  ByRarity seeded;
  std::optional<ByRarity> revised = std::nullopt;
  bool is_purchase = false;
};

constexpr ByRarity kFans{{{5'000, 10'000, 15'000}, {20'000, 30'000, 40'000}, {30'000, 40'000, 50'000}}};
constexpr ByRarity kTraffic{{{5'000, 10'000, 10'000}, {20'000, 30'000, 30'000}, {50'000, 80'000, 80'000}}};
constexpr ByRarity kItemPrice{all(10), all(20), all(40)};
// Half of the seeded prices: 10, 20 and 40 become 5, 10 and 20.
constexpr ByRarity kRevisedItemPrice{all(5), all(10), all(20)};
constexpr ByRarity kQuality{all(5), all(10), all(18)};

// The position is both the entry's stored number and the row that revise_update_entries rewrites,
// so the order must stay as existing saves have it.
constexpr std::array kKinds{
    Kind{"涨价一波",
         "涨价一波 收费+",
         "元",
         {{{2, 10, 2}, {5, 20, 5}, {15, 35, 15}}},
         ByRarity{{{1, 3, 1}, {3, 5, 3}, {6, 10, 6}}}},
    Kind{"更新福利", "更新福利 粉丝+", "", kFans, kFans},
    Kind{"更新分享功能", "更新分享功能 流量人数+", "", kTraffic},
    Kind{"海外营销", "海外营销 每天多卖份数+", "%", {all(0.2), all(0.4), all(1)}},
    Kind{"更新新的技能装备", "更新新的技能装备 价格+", "", kItemPrice, kRevisedItemPrice, true},
    Kind{"更新新的宠物家园", "更新新的宠物家园 价格+", "", kItemPrice, kRevisedItemPrice, true},
    Kind{"更新新的皮肤称号", "更新新的皮肤称号 价格+", "", kItemPrice, ByRarity{all(8), all(13), all(25)},
         true},
    Kind{"新玩法", "更新新玩法 +", "质量", kQuality},
    Kind{"美术贴图", "更换美术贴图 +", "质量", kQuality},
    Kind{"优化代码", "优化代码 +", "质量", kQuality},
};

// Seeding goes through the adding method; revising changes the list's rows in place.
struct Rarity {
  List<Entry> PlayerData::*entries;
  void (PlayerData::*add)(Entry);
};

// In the order of ByRarity, because one index picks both the list and the values.
constexpr std::array kRarities{
    Rarity{&PlayerData::Gengxin_Citiao_Lanse, &PlayerData::Lanse_GengxinCitiaoTianjia},
    Rarity{&PlayerData::Gengxin_Citiao_Zise, &PlayerData::Zise_GengxinCitiaoTianjia},
    Rarity{&PlayerData::Gengxin_Citiao_Jinse, &PlayerData::Jinse_GengxinCitiaoTianjia},
};

// Writes number and text together so that they can't drift apart. A percentage is stored as a
// fraction and shown a hundredfold: 0.2 for 海外营销 reads as 20%.
void write_values(Entry& entry, const Kind& kind, const Values& values) {
  // The view makes this compare characters; two plain pointers would compare addresses.
  const double shown_times = std::string_view(kind.after_value) == "%" ? 100 : 1;
  const auto text = [&](double value) {
    return cat(kind.before_value, value * shown_times, kind.after_value);
  };
  entry.Guanggao_Jiacheng = values.unlicensed;
  entry.Guanggao_Shuoming = text(values.unlicensed);
  entry.Danji_Jiacheng = values.single_player;
  entry.Danji_Shuoming = text(values.single_player);
  entry.Wangluo_Jiacheng = values.online;
  entry.Wangluo_Shuoming = text(values.online);
}

}  // namespace

void seed_update_entries(PlayerData& data) {
  for (std::size_t rarity = 0; rarity < kRarities.size(); ++rarity)
    for (int row = 0; const Kind& kind : kKinds) {
      Entry entry{.Num = row++, .Wangluoyesno = kind.is_purchase, .Gongnengshuoming = kind.key};
      write_values(entry, kind, kind.seeded[rarity]);
      (data.*kRarities[rarity].add)(entry);
    }
}

void revise_update_entries(PlayerData& data) {
  for (std::size_t rarity = 0; rarity < kRarities.size(); ++rarity) {
    List<Entry>& entries = data.*kRarities[rarity].entries;
    for (int row = 0; const Kind& kind : kKinds) {
      // For purple 涨价一波 this turns 5, 20, 5 into 3, 5, 3. A row missing from a short list is
      // passed over.
      if (kind.revised && entries.has(row)) write_values(entries[row], kind, (*kind.revised)[rarity]);
      // Counts kinds without a revision too; otherwise later kinds would overwrite the wrong rows.
      ++row;
    }
  }
}
