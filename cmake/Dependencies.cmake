# Everything comes from the system; tools/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets OpenGLWidgets Svg Network WebSockets WebEngineWidgets)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
find_program(NODE NAMES node nodejs REQUIRED)

# Header-only libraries, found on the system include path.
foreach(header glm/glm.hpp nlohmann/json.hpp boost/describe.hpp utf8cpp/utf8.h CLI/CLI.hpp)
  string(MAKE_C_IDENTIFIER "HEADER_${header}" found)
  find_file(${found} ${header} REQUIRED)
endforeach()
