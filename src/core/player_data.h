#pragma once

#include <cstdint>
#include <optional>

#include "core/save_string.h"
#include "platform/engine/date.h"
#include "platform/engine/list.h"

using engine::List;

/// A key of the save file that is always written as `null`.
struct NeverCreated {};

/// The save record: the whole state of a game. Its fields are listed in `save_fields.inc`, and those of the
/// records in its lists in `save_records.inc`.
class PlayerData {
 public:
#define RECORD(name) struct name {
#define END_RECORD \
  }                \
  ;
#define FIELD(type, key, ...) type key{__VA_ARGS__};
#include "core/save_records.inc"
  // Then the record's own fields.
#include "core/save_fields.inc"
#undef FIELD
#undef END_RECORD
#undef RECORD

  /// The values that keys missing from a save file keep.
  PlayerData();
  /// A new game. The name is not used.
  explicit PlayerData(std::string_view name);
  PlayerData(const PlayerData&);
  PlayerData& operator=(const PlayerData&);
  ~PlayerData();

  // Each of these appends a record to its list. Those that say so give it the next running number.
  void AI_Zuopin_Main(AIZUOPIN ranking_record);
  void AI_GongSi_Main(AIGongSi company);
  void iphanshu(IP ip);
  void StoreInformation(Info work);  ///< Numbers it, and saves the game.
  void AI_yinqing_ChuCun(AI_Yinqing engine);
  void AI_Faxingshang_ChuCun(AI_Faxingshang publisher);
  void AI_Pingtai_Chucun(AI_Pingtai platform);
  void ZhuTiChuCun(ZhuTi theme);                  ///< Numbers it.
  void ShouMaiZhuZhuangtu(int num, int shoumai);  ///< A point of the sales chart.
  void Chanpinyingxiao(Employee candidate);
  void Yijingzhaopinyuangong(Employee hired);  ///< A hired copy has no hired-state picture and no job yet.
  void ToggleStatee(std::string_view name, bool isOn);
  void ShopTianjia(Shopping item);
  void BeibaoTianjia(Beibaoing item);  ///< Numbers it.
  void Lanse_GengxinCitiaoTianjia(GengxinCitiao blue_entry);
  void Zise_GengxinCitiaoTianjia(GengxinCitiao purple_entry);
  void Jinse_GengxinCitiaoTianjia(GengxinCitiao gold_entry);
  void GameGC_DingDan(DingDan order);  ///< Numbers it.
  void FaxingGame(Faxing deal);        ///< Numbers it.

  /// Removes a point of a sales chart, if there is one at that index.
  static void RemoveNodeByIndex(List<XiaoLiang>& list, int index);
  /// Empties the sales chart.
  void List_qingkong();
};

/// The name that a new game's record is built with.
inline constexpr std::string_view kNewGame = "Wexolan";

/// The development modes, `KaiFaFangShi`.
inline constexpr int kNewIp = 0;
inline constexpr int kSequel = 1;

/// The game kinds, `GameXuanze`.
inline constexpr int kSinglePlayer = 0;
inline constexpr int kOnline = 1;

/// The rows of `AIYinQing`.
inline constexpr int kSinglePlayerEngine = 0;
inline constexpr int kOnlineEngine = 1;
inline constexpr int kOwnEngine = 2;

/// An index field with nothing chosen.
inline constexpr int kNone = -1;
