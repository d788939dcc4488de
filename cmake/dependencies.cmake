find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Each library becomes the target PkgConfig::<name>.
foreach(library benchmark bullet cpp-httplib egl fmt freetype2 glesv2 gmock gtest harfbuzz libcrypto libcurl librsvg-2.0
                libsodium openal sdl2 spdlog sqlite3 stb)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
