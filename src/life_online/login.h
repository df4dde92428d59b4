#pragma once

#include "core/script.h"
#include "settings.h"

/// The way into the game: the login, the play-time check, and then the start button.
class Zhanghaodenglu : public StaticScript<Zhanghaodenglu> {
 public:
  void OnStart() override;
  /// Tells of a login that could not be kept in the data folder.
  void OnFrame() override;

  void denlgu() { StartRoutine(LogIn()); }  ///< The login button.
  void qiehuanchangjing() const;            ///< The start button.
  void tuichu();                            ///< The logout button.

  ui::Widget* Denglujiemian = nullptr;  ///< The login screen.
  ui::Widget* GameStart = nullptr;      ///< The start screen, shown only while the player may play.
  ui::Text* Unkept_Note = nullptr;

 private:
  void qidongrenzheng();  ///< Sets the play-time service up.
  void OnPlayTimeResult(int code, std::string_view message);
  void SetMayPlay(bool may_play);
  Routine LogIn();

  int logouts_ = 0;  ///< A login that began before the last logout is dropped.
};

/// The button to the players' chat group.
class Community : public Script {
 public:
  /// Only a web address is ever opened.
  bool HasLink() const { return link.starts_with("https://") || link.starts_with("http://"); }
  void JoinGroup() const;

  std::string link = settings::kChatGroupLink;
};
