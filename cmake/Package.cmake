# The Debian package that scripts/package builds with CPack: what `cmake --install` lays out,
# under /usr, depending on the packages of the shared libraries the game links (as
# dpkg-shlibdeps finds them) and on the fonts it asks fontconfig for.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "gorvik-skyrun")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D arcade game: a flying head with a jetpack eats stars")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Steer Gorvik, a flying head with a jetpack: fire the left or right thruster,
or both to climb, and eat the stars while soldiers, planes, trees and thunder
clouds try to bring you down.")
set(SKYRUN_PACKAGE_MAINTAINER "Gorvik Skyrun developers <skyrun@gorvik.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SKYRUN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-droid-fallback")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
# Packaging installs what the build made, so it never starts a build of its own (the package
# test runs it beside the other tests).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

# Builds the package into a scratch folder, unpacks it there and runs the game it installed.
add_test(NAME Package.InstallsAndRunsFromAScratchRoot
         COMMAND "${CMAKE_SOURCE_DIR}/tests/package/check-package" "${CMAKE_BINARY_DIR}"
                 "${PROJECT_VERSION}" "${SKYRUN_APP_ID}")
set_tests_properties(Package.InstallsAndRunsFromAScratchRoot PROPERTIES TIMEOUT 300)
