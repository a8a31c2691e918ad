# The installed game: `cmake --install` lays out bin/skyrun, its data under
# share/gorvik-skyrun/ (content/ and the generated sounds in generated/), the desktop entry,
# the icons of the hicolor theme and the AppStream metadata.
include(GNUInstallDirs)

# The desktop entry, the icon and the AppStream component all go by this id.
set(SKYRUN_APP_ID "com.gorvik.skyrun")
# The day the version in project() was released; the two change together.
set(SKYRUN_RELEASE_DATE "2027-01-05")
set(SKYRUN_DATA_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/gorvik-skyrun")

# The game finds its data relative to its own binary, so an installed tree works wherever
# it is moved to.
file(RELATIVE_PATH SKYRUN_INSTALLED_DATA "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/gorvik-skyrun")
target_compile_definitions(skyrun_engine PUBLIC SKYRUN_INSTALLED_DATA="${SKYRUN_INSTALLED_DATA}")

install(TARGETS skyrun RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The format notes beside the content are for its authors, not for the game.
install(DIRECTORY "${SKYRUN_CONTENT_DIR}/" DESTINATION "${SKYRUN_DATA_INSTALL_DIR}/content"
        PATTERN "README.md" EXCLUDE)
install(DIRECTORY "${SKYRUN_GENERATED_DIR}/sound" DESTINATION "${SKYRUN_DATA_INSTALL_DIR}/generated"
        PATTERN ".made" EXCLUDE)

# The icon is the starting character's head with open eyes, from the game's own art.
file(GLOB ICON_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/icon/*.cpp")
add_executable(skyrun_icon ${ICON_SOURCES} "${CMAKE_SOURCE_DIR}/engine/render/SvgViewBox.cpp")
target_include_directories(skyrun_icon PRIVATE "${CMAKE_SOURCE_DIR}")
target_link_libraries(skyrun_icon PRIVATE PkgConfig::SDL2)
# Beside the game binary, where tests find it.
set_target_properties(skyrun_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
add_dependencies(skyrun_tests skyrun_icon)
set(SKYRUN_ICON_LAYERS "${SKYRUN_CONTENT_DIR}/art/characters/robot/head.svg"
                       "${SKYRUN_CONTENT_DIR}/art/characters/robot/eyes_open.svg")
set(SKYRUN_ICON_THEME "${CMAKE_BINARY_DIR}/icons/hicolor")
add_custom_command(
  OUTPUT "${SKYRUN_ICON_THEME}/.made"
  COMMAND skyrun_icon "${SKYRUN_ICON_THEME}" "${SKYRUN_APP_ID}" ${SKYRUN_ICON_LAYERS}
  COMMAND "${CMAKE_COMMAND}" -E touch "${SKYRUN_ICON_THEME}/.made"
  DEPENDS skyrun_icon ${SKYRUN_ICON_LAYERS}
  COMMENT "Drawing the desktop icon into ${SKYRUN_ICON_THEME}"
  VERBATIM)
add_custom_target(skyrun_icons ALL DEPENDS "${SKYRUN_ICON_THEME}/.made")
install(DIRECTORY "${SKYRUN_ICON_THEME}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
        PATTERN ".made" EXCLUDE)

configure_file("${CMAKE_SOURCE_DIR}/packaging/${SKYRUN_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${SKYRUN_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${SKYRUN_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_BINARY_DIR}/packaging/${SKYRUN_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
