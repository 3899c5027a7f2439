# How a folder becomes a target.

# Every .cpp below `folder`, noticed without anyone editing a list.
function(vexa_glob result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the interface target `name`: whoever links it compiles with FLAGS and with HEADERS precompiled.
# CMake's own precompiled headers record the build folder, which would keep checkouts from sharing ccache; these are
# made from system headers alone.
function(vexa_precompile name)
  cmake_parse_arguments(ARG "" "" "HEADERS;FLAGS" ${ARGN})
  add_library(${name} INTERFACE)
  target_compile_options(${name} INTERFACE ${ARG_FLAGS})
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  list(TRANSFORM ARG_HEADERS PREPEND "-include")
  set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
  add_custom_command(OUTPUT ${pch} DEPFILE ${pch}.d VERBATIM
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${ARG_FLAGS} ${ARG_HEADERS} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -MD -MF ${pch}.d -x c++-header /dev/null -o ${pch}
    COMMAND sed -i "s| /dev/null||" ${pch}.d)
  add_custom_target(${name}_file DEPENDS ${pch})
  add_dependencies(${name} ${name}_file)
  target_compile_options(${name} INTERFACE "SHELL:-include-pch ${pch}")
endfunction()

set(common_headers algorithm array chrono cmath coroutine deque filesystem functional map memory optional ranges set span
  stdexcept string string_view unordered_map variant vector fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp)
set(game_headers ${common_headers} nlohmann/json.hpp boost/describe.hpp boost/mp11.hpp)

# The engine and the platform run under every test, so they are optimised in every build.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(engine_flags -O1)
endif()
vexa_precompile(pch_engine HEADERS ${common_headers} FLAGS ${engine_flags})
vexa_precompile(pch_game HEADERS ${game_headers})
vexa_precompile(pch_tests HEADERS ${game_headers} gtest/gtest.h gmock/gmock.h FLAGS -DGTEST_HAS_PTHREAD=1)

# The library vexa_<name> from src/<name>, on top of the libraries that it USES.
function(vexa_library name)
  cmake_parse_arguments(ARG "" "PCH;EXCLUDE" "USES" ${ARGN})
  vexa_glob(sources ${PROJECT_SOURCE_DIR}/src/${name})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  if(NOT sources)
    add_library(vexa_${name} INTERFACE)
    target_link_libraries(vexa_${name} INTERFACE ${ARG_USES})
    return()
  endif()
  if(NOT ARG_PCH)
    set(ARG_PCH pch_game)
  endif()
  add_library(vexa_${name} STATIC ${sources})
  target_include_directories(vexa_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(vexa_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PCH})
endfunction()
