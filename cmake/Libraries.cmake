find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image fontconfig)
# The typeface that the game draws all of its text in, as fontconfig finds it, in a regular and a bold weight.
set(STUDIO_TYPEFACE "Noto Sans CJK SC:lang=zh-cn")
# Only its header: the speaker loads the library for the first sound.
pkg_check_modules(sdl_mixer REQUIRED SDL2_mixer)

# A static library of every source file in and under a folder. The rest is for target_link_libraries.
function(studio_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
endfunction()
