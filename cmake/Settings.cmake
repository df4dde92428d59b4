# The settings of the online services. Change one with -DNAME=VALUE; the code reads them from "settings.h".
include_guard(GLOBAL)

set(STUDIO_CLIENT_ID "oneroomstudiolocal" CACHE STRING "Client id: 18 lower-case letters")
set(STUDIO_CLIENT_TOKEN "OneRoomStudioDefaultClientToken000000001"
    CACHE STRING "Client token: 40 letters and digits")
set(STUDIO_BANK_RECORD_ID "00000000000000000000ba01" CACHE STRING "Bank record id: 24 hexadecimal digits")
set(STUDIO_SERVER_URL "" CACHE STRING "Address of a shared server; empty runs the backend inside the game")
set(STUDIO_CHAT_GROUP_LINK "" CACHE STRING "Link to the players' chat group; empty disables its button")
set(STUDIO_ADVERT_APP_ID "a0000000000001" CACHE STRING "Advert app id: 14 hexadecimal digits")
set(STUDIO_ADVERT_APP_KEY "00000000000000000000000000000001"
    CACHE STRING "Advert app key: 32 hexadecimal digits")
set(STUDIO_ADVERT_PLACEMENT "b0000000000001" CACHE STRING "Advert placement id: 14 hexadecimal digits")

file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/settings.h" @ONLY CONTENT [[
// Generated from cmake/Settings.cmake.
#pragma once

namespace settings {

inline constexpr char kClientId[] = R"(@STUDIO_CLIENT_ID@)";
inline constexpr char kClientToken[] = R"(@STUDIO_CLIENT_TOKEN@)";
inline constexpr char kBankRecordId[] = R"(@STUDIO_BANK_RECORD_ID@)";
inline constexpr char kServerUrl[] = R"(@STUDIO_SERVER_URL@)";
inline constexpr char kChatGroupLink[] = R"(@STUDIO_CHAT_GROUP_LINK@)";
inline constexpr char kAdvertAppId[] = R"(@STUDIO_ADVERT_APP_ID@)";
inline constexpr char kAdvertAppKey[] = R"(@STUDIO_ADVERT_APP_KEY@)";
inline constexpr char kAdvertPlacement[] = R"(@STUDIO_ADVERT_PLACEMENT@)";

}  // namespace settings
]])

add_library(studio_settings INTERFACE)
target_include_directories(studio_settings INTERFACE "${CMAKE_BINARY_DIR}/generated")
