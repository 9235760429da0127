# Compiler settings shared by every target.

option(VANTLE_WERROR "Treat warnings as errors" ON)
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                    $<$<BOOL:${VANTLE_WERROR}>:-Werror>)
# No fused multiply-add: a seed and a recording must give the same game on every processor.
add_compile_options(-ffp-contract=off -fno-math-errno -fno-trapping-math)

set(common_headers <algorithm> <array> <cmath> <filesystem> <functional> <memory> <optional> <span>
                   <string> <string_view> <utility> <variant> <vector> <fmt/core.h>)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache work with precompiled headers and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
