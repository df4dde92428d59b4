# Fused multiply-adds would change the last digit of the game's arithmetic from one machine to the next.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wshadow -Wconversion -Werror)

if(STUDIO_SANITIZERS)
  add_compile_options(-fsanitize=${STUDIO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${STUDIO_SANITIZERS})
endif()

# A program loads at its start only the libraries that it calls.
add_link_options(-Wl,--as-needed)

# Both only make builds quicker, and are used where they are installed.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
