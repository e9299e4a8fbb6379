# The Debian package of the installed game (`make package`). Its dependencies come from the shared
# libraries the program links (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME towerblaze)
set(CPACK_PACKAGE_VENDOR "Tower Blaze developers")
set(CPACK_PACKAGE_CONTACT "Tower Blaze developers <towerblaze@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D firefighting game: put out the fire in a burning tower")
set(CPACK_PACKAGE_DESCRIPTION
    "Tower Blaze is a 3D firefighting game. The fire spreads through a tower block floor by floor: aim the \
water jet and put it out before it reaches the top floor. Won levels pay coins that unlock new jet weapons.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://towerblaze.github.io/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
