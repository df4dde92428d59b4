/*
 * Merges packs into a map by language and points the static lookup at one entry. Map nodes stay in
 * place, so a pack merged later leaves that pointer valid and its texts show at once.
 */
#include "core/language.h"

#include <nlohmann/json.hpp>

#include "platform/engine/files.h"
#include "platform/engine/resources.h"

void LanguageController::LoadLanguagePack() {
  for (const std::string& path : engine::resources::list("Language", ".json")) {
    const std::string file = engine::resources::find(path, ".json").value_or("");
    const auto pack = nlohmann::json::parse(engine::files::read(file).value_or(""));
    AddLanguagePackToLib({pack.at("LanguageType"), pack.at("Lib")});
  }
  const auto found = LanguageLib.find(DefaultLanguage);
  CurrentLanguage = found == LanguageLib.end() ? nullptr : &found->second;
}

void LanguageController::AddLanguagePackToLib(const Language& lan) {
  // A language already present is left as it is, and the loop merges: {a:1} followed by {a:2, b:3}
  // gives {a:2, b:3}.
  Language& stored = LanguageLib.try_emplace(lan.LanguageType, lan).first->second;
  for (const auto& [key, text] : lan.Lib) stored.Lib[key] = text;
}

std::string LanguageController::GetLocalT(const std::string& index) {
  return CurrentLanguage && CurrentLanguage->Lib.contains(index) ? CurrentLanguage->Lib.at(index) : index;
}
