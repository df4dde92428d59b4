#pragma once

#include <array>

#include "core/script.h"

/// What the release page says while nothing is chosen.
inline constexpr std::string_view kNoPublisher = "选择发行";
inline constexpr std::string_view kNoPlatform = "发布平台";

/// The quality that the four publishers of a tab ask for. The first tab needs no licence.
inline constexpr std::array kPublisherQuality{0, 264, 320, 360};
inline constexpr int kPublishersPerTab = static_cast<int>(kPublisherQuality.size());

/// The choice of one publisher and up to three platforms.
class XuanZeFaXingShang : public StaticScript<XuanZeFaXingShang> {
 public:
  struct PublisherRow {
    ui::Toggle* toggle = nullptr;
    ui::Text* name = nullptr;
    ui::Text* traffic = nullptr;
    ui::Text* cut = nullptr;
    ui::Widget* cover = nullptr;  ///< None on the first of a tab.
  };

  struct PlatformRow {
    ui::Toggle* toggle = nullptr;
    ui::Text* name = nullptr;
    ui::Text* share = nullptr;
    ui::Text* fee = nullptr;
    ui::Text* requirement = nullptr;
  };

  void FaxingshangShow();      ///< Fills both panels, with nothing picked.
  void Meiyoubanhao_Button();  ///< The tab of the publishers that need no licence.
  void Youbanhao_Button();     ///< The tab of those that do.
  void FaXingShang_xuanze();   ///< Confirms the publisher.
  void Shebeixuanze_jisuan();  ///< A platform toggle changed.
  void Fabupingtai_Xuanze();   ///< Confirms the platforms.
  /// Forgets the platforms and blanks both choices on the release page.
  void ClearChoices();

  ui::Toggle* BanHao_No = nullptr;
  ui::Toggle* BanHao_Yes = nullptr;
  ui::Text* meiyoubanhao_Text = nullptr;
  ui::Text* youbanhao_Text = nullptr;
  ui::Widget* Meiyoubanhao_Panel = nullptr;
  ui::Widget* Youbanhao_Panel = nullptr;
  std::array<PublisherRow, 2 * kPublishersPerTab> publishers;
  std::array<PlatformRow, 3> platforms;

 private:
  void ShowTab(bool licensed);
};

/// Stands for the devices; it has no rules.
class AI_Shebei : public Script {};
