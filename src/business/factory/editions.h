#pragma once

#include <array>

#include "core/script.h"

/// Something that a cartridge is put together from.
struct CartridgePart {
  std::string_view name, icon;
  double PlayerData::*stock;
};

/// An edition takes one each of the first three, four or five.
inline constexpr std::array kCartridgeParts{
    CartridgePart{"卡带", "cartridge_shell", &PlayerData::KaDai_Num},
    CartridgePart{"ROM芯片", "rom_chip", &PlayerData::ROMXinpian_Num},
    CartridgePart{"EPROM编程器", "programmer", &PlayerData::EPROMBianchengqi_Num},
    CartridgePart{"音乐集", "album", &PlayerData::YinyuejiNum},
    CartridgePart{"纪念徽章", "badge", &PlayerData::HuizhangNum},
};

/// An edition of a cartridge. Its stock is shared by all deals.
struct Edition {
  std::string_view name, icon;
  int dollars;
  int parts;
  double PlayerData::*stock;
  double PlayerData::Faxing::*ratio;
  double PlayerData::Faxing::*sold;
};

inline constexpr std::array kEditions{
    Edition{"标准版", "cartridge_standard", 99, 3, &PlayerData::Biaozhunban_Kadai,
            &PlayerData::Faxing::Biaozhunban_Bili, &PlayerData::Faxing::Biaozhunban_xiaoliang},
    Edition{"黄金版", "cartridge_gold", 199, 4, &PlayerData::Huangjinban_Kadai,
            &PlayerData::Faxing::Huangjinban_Bili, &PlayerData::Faxing::Huangjinban_xiaoliang},
    Edition{"典藏版", "cartridge_collector", 299, 5, &PlayerData::Diancangban_Kadai,
            &PlayerData::Faxing::Diancangban_Bili, &PlayerData::Faxing::Diancangban_xiaoliang},
};
