# Language level, warnings, sanitizers, and what makes a rebuild quick.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC below 13 frees temporaries in co_await expressions twice. Use a preset (clang-19).")
endif()

option(VEXA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_ENABLE_EXPORTS ON)  # So that stack traces in the log have names.

set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Game arithmetic must round the same everywhere, so no fused multiply-add. A bad index stops the program in every build.
string(APPEND CMAKE_CXX_FLAGS " -fPIC -ffp-contract=off -D_GLIBCXX_ASSERTIONS")
string(APPEND CMAKE_CXX_FLAGS " -Wall -Wextra -Werror -Wno-missing-field-initializers")
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  string(APPEND CMAKE_CXX_FLAGS " -Wno-missing-designated-field-initializers -fdebug-compilation-dir=.")
  # libstdc++ 12's stable_sort calls a function that it has itself deprecated.
  string(APPEND CMAKE_CXX_FLAGS " -Wno-deprecated-declarations")
endif()
if(VEXA_SANITIZE)
  string(APPEND CMAKE_CXX_FLAGS " -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
