#pragma once

#include <map>

#include "core/script.h"

/// A language pack: texts by key.
struct Language {
  std::string LanguageType;
  std::map<std::string, std::string> Lib;
};

/// Holds the language packs of the resource folder "Language".
class LanguageController : public StaticScript<LanguageController> {
 public:
  ~LanguageController() override { CurrentLanguage = nullptr; }

  /// Loads every pack, and makes the default language the current one.
  void LoadLanguagePack();
  /// A later pack of a language overrides an earlier one key by key.
  void AddLanguagePackToLib(const Language& lan);
  /// The current language's text for a key; without one, the key itself.
  static std::string GetLocalT(const std::string& index);

  std::map<std::string, Language> LanguageLib;
  std::string DefaultLanguage = "zh-CN";
  static inline const Language* CurrentLanguage = nullptr;
};
