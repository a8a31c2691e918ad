# Every library comes from a Debian package; scripts/deps.sh installs them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
find_package(box2d REQUIRED)
find_package(OpenAL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)

add_library(skyrun_deps INTERFACE)
add_library(skyrun::deps ALIAS skyrun_deps)
target_link_libraries(skyrun_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::FONTCONFIG box2d::box2d OpenAL::OpenAL SQLite::SQLite3
  nlohmann_json::nlohmann_json glm::glm Threads::Threads)
target_compile_definitions(skyrun_deps INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
