#pragma once

#include "core/script.h"

/// The share screen: trades rival companies in steps of 1 % and collects their dividends.
class Gongsishougou : public StaticScript<Gongsishougou> {
 public:
  void GongsiShougou_Button();  ///< Opens the screen.
  void Dianjiqiehuan();         ///< A rival's toggle changed.
  void Shuaxinyemian();         ///< Shows the selected rival.
  void Goumaigufen();           ///< Buys 1 % of the rival on screen.
  void Maichugufen();           ///< Sells 1 %.
  void Gourugufenhanshu();      ///< The same two without the click.
  void maichugufenhanshu();
  void LingquFenhong();  ///< Collects the dividend.

  ui::Widget* GongsiShougao_Panel = nullptr;
  ui::Toggle* yubi = nullptr;
  ui::Toggle* wangyi = nullptr;
  ui::Toggle* baoxue = nullptr;
  ui::Toggle* rentiantang = nullptr;
  ui::Toggle* suoni = nullptr;
  ui::Toggle* mihayou = nullptr;
  ui::Toggle* tengxun = nullptr;
  ui::Toggle* weiruan = nullptr;
  ui::Text* Gongsi_Shizhi_Text = nullptr;  ///< The market value.
  ui::Text* Gongsi_Shizhi_Num = nullptr;
  ui::Text* Gongsi_Gufen_Text = nullptr;  ///< The holding.
  ui::Text* Gongsi_Gufen_Num = nullptr;
  ui::Text* Gongsi_Fenhong = nullptr;   ///< The dividend.
  ui::Text* Gongsi_Dangqian = nullptr;  ///< The price now, and at the latest purchase.
  ui::Text* Gongsi_Gouru = nullptr;

 private:
  PlayerData::AIGongSi& Rival() const { return data->AIgongsi[Dangqianxuanzegongsi]; }
  void SelectToggledRival();
  void ShowTrade();

  int Dangqianxuanzegongsi = 0;  ///< The position of the rival on screen.
};

/// A rival that can be traded, and its toggle.
struct Listing {
  std::string_view name;
  ui::Toggle* Gongsishougou::*toggle;
};

inline constexpr std::array kListings{
    Listing{"育壁", &Gongsishougou::yubi},       Listing{"网抑", &Gongsishougou::wangyi},
    Listing{"暴学娱乐", &Gongsishougou::baoxue}, Listing{"壬天堂", &Gongsishougou::rentiantang},
    Listing{"索泥", &Gongsishougou::suoni},      Listing{"迷哈游", &Gongsishougou::mihayou},
    Listing{"腾寻", &Gongsishougou::tengxun},    Listing{"微朊", &Gongsishougou::weiruan},
};
