# Installing and packaging calcanvas, included at the end of the top CMakeLists.txt.
#
#   cmake --install build [--prefix DIR]   the program, the renderer, the launcher, the data
#                                          and the desktop files under DIR (default /usr/local)
#   cd build && cpack                      a Debian package (prefix /usr)
#
# Installed layout:
#   bin/calcanvas, bin/calcanvas-render, bin/calcanvas-start (the launcher the menu runs)
#   share/calcanvas/data/                  a fresh working folder, copied by the launcher
#   share/applications/, share/metainfo/, share/icons/hicolor/scalable/apps/
include(GNUInstallDirs)

set(CALCANVAS_ID org.calcanvas.calcanvas)

install(TARGETS calcanvas calcanvas-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The launcher finds the data relative to itself, so the installed tree can be moved.
file(RELATIVE_PATH CALCANVAS_DATA_FROM_BIN /root/${CMAKE_INSTALL_BINDIR}
     /root/${CMAKE_INSTALL_DATADIR}/calcanvas/data)
configure_file(packaging/calcanvas-start.in ${CMAKE_BINARY_DIR}/calcanvas-start @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/calcanvas-start DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/calcanvas/data)

install(FILES packaging/${CALCANVAS_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${CALCANVAS_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(packaging/${CALCANVAS_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${CALCANVAS_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${CALCANVAS_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES README.md ARCHITECTURE.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/images DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)  # the guide's screenshots

# The Debian package. dpkg-shlibdeps (dpkg-dev) names the Qt and C++ libraries the two
# programs link (libheif among them, which on Debian 12 carries its HEVC and AV1 decoders);
# the fonts the font menus name, Qt's Japanese texts, Qt's WebP and TIFF readers and the X
# platform plugin (in libqt6gui6 on Debian 12) are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calcanvas)
set(CPACK_PACKAGE_VENDOR "calcanvas developers")
set(CPACK_PACKAGE_CONTACT "calcanvas developers <maintainers@calcanvas.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-month calendar pictures over a background picture")
set(CPACK_PACKAGE_DESCRIPTION
    "calcanvas puts a one-month calendar over a background picture and saves it as a\n"
    "numbered BMP file. Free text, button text and a second picture can be composed on\n"
    "the same background. Japanese user interface. calcanvas-render makes the same\n"
    "calendar pictures from the command line, without a window.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-motoya-l-cedar, fonts-motoya-l-maruberi, fonts-kouzan-mouhitsu, fonts-aoyagi-kouzan-t, qt6-translations-l10n, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "ibus-mozc | fcitx5-mozc, fcitx5-frontend-qt6")
include(CPack)
