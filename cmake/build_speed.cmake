# What keeps a rebuild short: ccache, precompiled headers and a fast linker.

find_program(LUMORA_CCACHE ccache)
if(LUMORA_CCACHE)
  # With paths relative to the source folder, all checkouts share their hits.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${LUMORA_CCACHE})
endif()

# lumora_precompile(<target> [<header>...]): the usual headers, and those given.
function(lumora_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <utility> <variant> <vector> ${ARGN})
  if(WIN32)
    target_precompile_headers(${target} PRIVATE <host/core/win32.h>)
  endif()
endfunction()

# lumora_link_quickly(<program>): GNU ld needs many seconds for an unoptimized test program.
find_program(LUMORA_LLD ld.lld)
function(lumora_link_quickly program)
  if(LUMORA_LLD)
    target_link_options(${program} PRIVATE -B${PROJECT_SOURCE_DIR}/tools/lld -fno-use-linker-plugin)
  endif()
endfunction()
