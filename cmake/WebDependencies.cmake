# The web build's libraries: Debian's source packages built with Emscripten by scripts/web into
# SKYRUN_WEB_PREFIX; OpenAL and WebGL 2 are Emscripten's own. The header-only libraries come
# from the machine's Debian packages, seen through a folder of their own so no other host
# header can shadow Emscripten's.
set(SKYRUN_WEB_PREFIX "" CACHE PATH "where scripts/web installed the web build's libraries")
if(NOT EXISTS "${SKYRUN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "SKYRUN_WEB_PREFIX has no web libraries: build with scripts/web")
endif()
set(SKYRUN_WEB_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
foreach(header_dir nlohmann glm)
  file(MAKE_DIRECTORY "${SKYRUN_WEB_HOST_HEADERS}")
  file(CREATE_LINK "/usr/include/${header_dir}" "${SKYRUN_WEB_HOST_HEADERS}/${header_dir}" SYMBOLIC)
endforeach()

add_library(skyrun_deps INTERFACE)
add_library(skyrun::deps ALIAS skyrun_deps)
# Before the sysroot's own SDL 1 headers and its OpenAL without extensions.
target_include_directories(skyrun_deps BEFORE INTERFACE
  "${CMAKE_SOURCE_DIR}/cmake/web/include"
  "${SKYRUN_WEB_PREFIX}/include/SDL2" "${SKYRUN_WEB_PREFIX}/include"
  "${SKYRUN_WEB_PREFIX}/include/freetype2")
target_include_directories(skyrun_deps SYSTEM INTERFACE "${SKYRUN_WEB_HOST_HEADERS}")
set(SKYRUN_WEB_LIBRARIES SDL2_ttf SDL2_image SDL2 freetype png16 z box2d sqlite3)
foreach(library IN LISTS SKYRUN_WEB_LIBRARIES)
  target_link_libraries(skyrun_deps INTERFACE "${SKYRUN_WEB_PREFIX}/lib/lib${library}.a")
endforeach()
target_link_libraries(skyrun_deps INTERFACE openal)
target_compile_definitions(skyrun_deps INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
# The loaders catch what bad data throws, so exceptions stay on.
target_compile_options(skyrun_deps INTERFACE -fexceptions -Wno-deprecated-experimental-coroutine)
