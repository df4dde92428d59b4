# The settings of the build, offered to the code as "settings.h". The defaults work as they are.
set(STUDIO_CLIENT_ID "oneroomstudiolocal" CACHE STRING "Client id of the online services")
set(STUDIO_CLIENT_TOKEN "OneRoomStudioDefaultClientToken000000001" CACHE STRING "Client token of the online services")
set(STUDIO_SERVER_URL "" CACHE STRING "Address of a studio-server; empty runs the backend embedded")
set(STUDIO_BANK_RECORD_ID "000000000000000000000ba0" CACHE STRING "Id of the shared bank record")
set(STUDIO_CHAT_GROUP_LINK "" CACHE STRING "Invitation link of the players' chat group")
set(STUDIO_ADVERT_APP_ID "a0000000000001" CACHE STRING "App id of the advert service")
set(STUDIO_ADVERT_APP_KEY "00000000000000000000000000000001" CACHE STRING "App key of the advert service")
set(STUDIO_ADVERT_PLACEMENT "b0000000000001" CACHE STRING "Id of the rewarded-video placement")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in ${CMAKE_BINARY_DIR}/generated/settings.h @ONLY)
add_library(studio_settings INTERFACE)
target_include_directories(studio_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
