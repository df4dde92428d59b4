// The shop table.

#include <array>

#include "core/world_tables.h"

namespace {

// One article of the shop. The table's order matters: the position becomes the article's number,
// rows 0 to 26 are seeded and rows 27 to 39 come with the migration. kFirstHouseRow and
// kSecondHouseRow point at 民用房 and 少女屋 by position (25 and 26), so a row inserted above them would
// break both constants and move the split.
struct ShopRow {
  // Also a key: the backpack's kPlacings finds a furnishing by category and exact name. An article
  // renamed here alone could still be placed, but its effect would not be taken and the slot's
  // earlier article would stay in use.
  const char* name;
  // Has to be spelled as in kPlacings, which compares it together with the name.
  const char* category;
  // Articles with the same number compete for one place in the room. The four televisions share
  // 1004, so placing one takes the others out of use.
  int slot_number;
  // The price is a double because the dearest house costs 80,000,000,000, beyond a 32-bit int. The
  // unit of the effect depends on the article: 0.05 for a desk is a share of development speed,
  // while 20 for a bed is points of stamina an hour. Only the takeaway rows have a health loss
  // other than 0.
  double price, effect, health_lost;
  // Plain text that is not built from the effect, so a change to one needs the same change to the
  // other. 奶茶, for example, promises 5 points of satiety and a loss of 3 health, and has the
  // figures 5 and 3 beside it.
  const char* description;
  // For takeaway it tells the health loss. For houses it tells the daily bonus, which has no
  // column in this table, so editing the text does not alter the bonus.
  const char* second_description;
  // The picture for lists, stored apart from the one that stands in the room, since the two may be
  // drawn quite differently.
  const char* icon;
  const char* room_picture;
  // Names the place and not the article, so all rows with one slot number carry the same text:
  // 民用房, 少女屋 and 赛博房屋 all say 房子主体.
  const char* slot_name;
};

/// Seeding adds the rows before this one, and the migration the rest.
constexpr int kFirstLaterRow = 27;

// clang-format off
constexpr std::array kShop{
    ShopRow{"奶茶", "外卖", 1003, 20, 5, 3, "恢复5点饱腹值", "健康值下降3点",
            "Shop/奶茶", "", ""},
    ShopRow{"牛肉面", "外卖", 1003, 80, 10, 2, "恢复10点饱腹值", "健康值下降2点",
            "Shop/牛肉面", "", ""},
    ShopRow{"海鲜面", "外卖", 1003, 180, 15, 2, "恢复15点饱腹值", "健康值下降2点",
            "Shop/海鲜面", "", ""},
    ShopRow{"台式电脑", "电脑", 1009, 100'000, 0.2, 0, "提高15%开发速度", "",
            "Shop/台式电脑", "FangjianNew/更新1/电脑1.1", "电脑"},
    ShopRow{"普通电视", "家电", 1004, 100'000, 1, 0, "每5天提供1点科技点", "",
            "Shop/电视机", "FangjianNew/电视机", "电视机"},
    ShopRow{"液晶电视", "家电", 1004, 400'000, 2, 0, "每5天提供2点科技点", "",
            "Shop/液晶电视", "FangjianNew/更新1/电视机1.1", "电视机"},
    ShopRow{"普通时钟", "电子", 1006, 5'000, 1, 0, "每天恢复灵感1点", "",
            "Shop/墙上时钟", "FangjianNew/墙上时钟", "墙上时钟"},
    ShopRow{"大气时钟", "电子", 1006, 15'000, 2, 0, "每天恢复灵感2点", "",
            "Shop/墙上时钟2", "FangjianNew/更新1/墙上时钟1.1", "墙上时钟"},
    ShopRow{"普通闹钟", "电子", 1005, 5'000, 1, 0, "每天恢复灵感1点", "",
            "Shop/闹钟", "FangjianNew/闹钟", "闹钟"},
    ShopRow{"普通相框", "家具", 1007, 5'000, 1, 0, "每三个小时恢复心情值1点", "",
            "Shop/墙上相框", "FangjianNew/墙上相框", "墙上相框"},
    ShopRow{"小抱枕", "家具", 1002, 5'000, 1, 0, "每三个小时恢复心情值1点", "",
            "Shop/抱枕", "FangjianNew/抱枕", "地上抱枕"},
    ShopRow{"蓝色桌子", "家具", 1010, 20'000, 0.05, 0, "提高5%开发速度", "",
            "Shop/蓝色桌子", "FangjianNew/更新1/电脑桌1.1", "电脑桌"},
    ShopRow{"办公座椅", "家具", 1011, 20'000, 0.05, 0, "提高5%开发速度", "",
            "Shop/办公座椅", "FangjianNew/更新1/电脑椅1.1", "椅子"},
    ShopRow{"普通地毯", "家具", 1001, 10'000, 1, 0, "每三个小时恢复心情值1点", "",
            "Shop/普通地毯", "FangjianNew/更新1/地毯1.1", "地毯"},
    ShopRow{"云朵地毯", "家具", 1001, 30'000, 2, 0, "每三个小时恢复心情值2点", "",
            "Shop/云朵地毯", "FangjianNew/地毯", "地毯"},
    ShopRow{"榻榻米床", "家具", 1012, 150'000, 2, 0, "睡觉每小时恢复体力增加2点", "",
            "Shop/榻榻米床", "FangjianNew/更新1/床1.1", "床"},
    ShopRow{"盆栽1", "植物", 1008, 10'000, 2, 0, "每天恢复2点健康度", "",
            "Shop/植物", "FangjianNew/植物1", "盆栽1"},
    ShopRow{"电竞椅", "家具", 1011, 100'000, 0.1, 0, "提高10%开发速度", "",
            "Shop/猫电竞椅", "FangjianNew/猫主题/猫电竞椅", "椅子"},
    ShopRow{"猫咪床", "家具", 1012, 500'000, 6, 0, "睡觉每小时恢复体力增加6点", "",
            "Shop/猫床", "FangjianNew/猫主题/猫床", "床"},
    ShopRow{"黄色桌子", "家具", 1010, 150'000, 0.1, 0, "提高10%开发速度", "",
            "Shop/猫电脑桌", "FangjianNew/猫主题/猫电脑桌", "电脑桌"},
    ShopRow{"猫咪地毯", "家具", 1001, 200'000, 4, 0, "每三个小时恢复心情值4点", "",
            "Shop/猫地毯", "FangjianNew/猫主题/猫地毯", "地毯"},
    ShopRow{"猫咪机箱", "电脑", 1009, 400'000, 0.25, 0, "提高25%开发速度", "",
            "Shop/猫机箱合适", "FangjianNew/猫主题/猫机箱合适", "电脑"},
    ShopRow{"猫咪电视", "家电", 1004, 1'000'000, 3, 0, "每5天提供3点科技点", "",
            "Shop/猫电视shop", "FangjianNew/猫主题/猫电视", "电视机"},
    ShopRow{"猫咪相框", "家具", 1007, 100'000, 3, 0, "每三个小时恢复心情值3点", "",
            "Shop/猫墙上相框shop", "FangjianNew/猫主题/猫墙上相框", "墙上相框"},
    ShopRow{"猫咪抱枕", "家具", 1002, 100'000, 3, 0, "每三个小时恢复心情值3点", "",
            "Shop/猫抱枕", "FangjianNew/猫主题/猫咪抱枕", "地上抱枕"},
    ShopRow{"民用房", "房屋", 1013, 3'000'000, 0, 0, "不用付房租了！", "每日福利金钱增加20万、科技点10点",
            "Shop/民用房", "FangjianNew/房子主体", "房子主体"},
    ShopRow{"少女屋", "房屋", 1013, 8'000'000, 0, 0, "这么贵都买得起！", "每日福利金钱增加30万、科技点10点",
            "Shop/猫房子", "FangjianNew/猫主题/猫房子", "房子主体"},
    ShopRow{"赛博房屋", "房屋", 1013, 80'000'000'000, 0, 0, "这么贵都买得起！", "每日福利金钱增加100万、科技点20点",
            "Shop/Shop赛博朋克房子", "FangjianNew/赛博朋克/赛博朋克房子", "房子主体"},
    ShopRow{"赛博电子植物", "植物", 1008, 100'000'000, 8, 0, "每天恢复8点健康度", "",
            "Shop/Shop电子植物", "FangjianNew/赛博朋克/电子植物", "盆栽1"},
    ShopRow{"赛博科技床", "家具", 1012, 5'000'000'000, 20, 0, "睡觉每小时恢复体力增加20点", "",
            "Shop/Shop赛博床", "FangjianNew/赛博朋克/赛博床", "床"},
    ShopRow{"赛博科技时钟", "电子", 1006, 50'000'000, 5, 0, "每天恢复灵感5点", "",
            "Shop/Shop赛博朋克墙上时钟", "FangjianNew/赛博朋克/赛博朋克墙上时钟", "墙上时钟"},
    ShopRow{"赛博科技地毯", "家具", 1001, 2'000'000'000, 10, 0, "每三个小时恢复心情值10点", "",
            "Shop/Shop赛博朋克毯子", "FangjianNew/赛博朋克/赛博朋克毯子", "地毯"},
    ShopRow{"赛博科技电脑", "电脑", 1009, 10'000'000'000, 0.25, 0, "提高25%开发速度", "",
            "Shop/Shop赛博电脑", "FangjianNew/赛博朋克/赛博电脑", "电脑"},
    ShopRow{"赛博科技电视", "家电", 1004, 20'000'000'000, 8, 0, "每5天提供8点科技点", "",
            "Shop/Shop赛博电视", "FangjianNew/赛博朋克/赛博电脑", "电视机"},
    ShopRow{"赛博科技相框", "家具", 1007, 50'000'000, 5, 0, "每三个小时恢复心情值5点", "",
            "Shop/Shop赛博相框", "FangjianNew/赛博朋克/赛博相框", "墙上相框"},
    ShopRow{"赛博科技桌子", "家具", 1010, 500'000'000, 0.1, 0, "提高10%开发速度", "",
            "Shop/Shop赛博科技桌", "FangjianNew/赛博朋克/赛博科技桌", "电脑桌"},
    ShopRow{"赛博科技椅子", "家具", 1011, 500'000'000, 0.1, 0, "提高10%开发速度", "",
            "Shop/Shop赛博科技椅", "FangjianNew/赛博朋克/赛博科技椅", "椅子"},
    ShopRow{"赛博科技闹钟", "电子", 1005, 100'000'000, 1, 0, "每天恢复灵感1点", "",
            "Shop/Shop赛博闹钟", "FangjianNew/赛博朋克/赛博闹钟", "闹钟"},
    ShopRow{"赛博床头柜", "家具", 1098, 100'000'000, 0, 0, "", "",
            "Shop/Shop赛博床头柜", "FangjianNew/赛博朋克/赛博床头柜", "床头柜"},
    ShopRow{"赛博电视柜", "家具", 1099, 100'000'000, 0, 0, "", "",
            "Shop/Shop赛博电视柜", "FangjianNew/赛博朋克/赛博电视柜", "电视柜"},
};
// clang-format on

void add_rows(PlayerData& data, int first, int end) {
  // Half open, like the candidates' range: a call for 0 to 27 ends with row 26, and the next can
  // start at 27.
  for (int number = first; number < end; ++number) {
    const ShopRow& row = engine::at(kShop, number);
    // The loop's number is stored with the row, so an article keeps its table position as its
    // identity whichever of the two functions adds it. The sold-out picture and the third
    // description are the same for all.
    data.ShopTianjia({.Num = number,
                      .Name = row.name,
                      .LeixingNum = row.slot_number,
                      .Money = row.price,
                      .Fenlei = row.category,
                      .Photo = row.icon,
                      .Beijing_Photo = row.room_picture,
                      .Photo_Jinyong = "Sucai6/已经售空界面",
                      .Zuoyongshuoming_1 = row.description,
                      .Zuoyongshuoming_2 = row.second_description,
                      .Zuoyongshuoming_3 = "",
                      .ShuzhiUP = row.effect,
                      .ShuzhiDown = row.health_lost,
                      .Fenlei_Name = row.slot_name});
  }
}

}  // namespace

// Adds rows 0 to 26, up to and including the second house.
void seed_shop(PlayerData& data) { add_rows(data, 0, kFirstLaterRow); }

// Adds the 13 rows from 赛博房屋 on. It expects the seeded rows to be there already, so that list
// positions and stored numbers agree, and it does not look for rows added before; the caller must
// run it once for a save.
void add_later_shop_items(PlayerData& data) { add_rows(data, kFirstLaterRow, std::ssize(kShop)); }
