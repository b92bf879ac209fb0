# The libraries that the game calls. All are Debian packages.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 fontconfig bullet openal)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 sqlite3 libcurl cpp-httplib x11)
pkg_check_modules(GameLibraries REQUIRED IMPORTED_TARGET icu-uc)
# Only their headers: the video player opens the libraries when it first plays.
pkg_check_modules(VideoLibraries REQUIRED libavformat libavcodec libavutil libswscale libswresample)

find_file(BRIMO_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis REQUIRED)
