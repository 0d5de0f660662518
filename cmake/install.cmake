# Installing and packaging calcanvas, included at the end of the top CMakeLists.txt.
#
#   cmake --install build [--prefix DIR]   the program, the renderer, the launcher, the data
#                                          and the desktop files under DIR (default /usr/local)
#   cd build && cpack                      a Debian package (prefix /usr)
#
# Installed layout:
#   bin/calcanvas, bin/calcanvas-render, bin/calcanvas-holidays,
#   bin/calcanvas-start (the launcher the menu runs), libexec/calcanvas/ (its texts and the
#                                          working folder's preparation)
#   share/calcanvas/data/                  a fresh working folder, copied by the launcher
#   share/applications/, share/metainfo/, share/icons/hicolor/scalable/apps/
#   lib/systemd/user/calcanvas-wallpaper.service and .timer (not enabled: the user turns them
#                                          on with calcanvas-start --monthly-wallpaper on)
include(GNUInstallDirs)

set(CALCANVAS_ID org.calcanvas.calcanvas)

install(TARGETS calcanvas calcanvas-render calcanvas-holidays RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The launcher finds the data relative to itself, so the installed tree can be moved.
file(RELATIVE_PATH CALCANVAS_DATA_FROM_BIN /root/${CMAKE_INSTALL_BINDIR}
     /root/${CMAKE_INSTALL_DATADIR}/calcanvas/data)
file(RELATIVE_PATH CALCANVAS_TEXTS_FROM_BIN /root/${CMAKE_INSTALL_BINDIR}
     /root/${CMAKE_INSTALL_LIBEXECDIR}/calcanvas/calcanvas-start-texts)
file(RELATIVE_PATH CALCANVAS_PREPARE_FROM_BIN /root/${CMAKE_INSTALL_BINDIR}
     /root/${CMAKE_INSTALL_LIBEXECDIR}/calcanvas/prepare-working-folder)
configure_file(packaging/calcanvas-start.in ${CMAKE_BINARY_DIR}/calcanvas-start @ONLY)
install(TARGETS calcanvas-start-texts RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/calcanvas)
# The working folder's preparation, which run.sh uses from the source tree.
install(PROGRAMS packaging/prepare-working-folder DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/calcanvas)
install(PROGRAMS ${CMAKE_BINARY_DIR}/calcanvas-start DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/calcanvas/data)

install(FILES packaging/${CALCANVAS_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${CALCANVAS_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(packaging/${CALCANVAS_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${CALCANVAS_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${CALCANVAS_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The monthly wallpaper: systemd user units. They run calcanvas-render by its bare name,
# which systemd finds in its own search path (/usr/local/bin, /usr/bin).
install(FILES packaging/calcanvas-wallpaper.service packaging/calcanvas-wallpaper.timer
        DESTINATION lib/systemd/user)
install(FILES README.md ARCHITECTURE.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Made at build time: the changelog and the manual pages (gzip -9n, as Debian keeps them),
# every command's page in English and in Japanese from its help in that language by
# help2man (packaging/man/make-manual-page), and the icon as PNG in the sizes desktops look
# for, drawn from the SVG by rsvg-convert.
find_program(CALCANVAS_HELP2MAN help2man REQUIRED)
find_program(CALCANVAS_RSVG rsvg-convert REQUIRED)
find_program(CALCANVAS_GZIP gzip REQUIRED)
set(made ${CMAKE_BINARY_DIR}/made)
file(MAKE_DIRECTORY ${made} ${made}/man/en ${made}/man/ja)
configure_file(packaging/debian/changelog.in ${made}/changelog @ONLY)
set(made_files)
add_custom_command(OUTPUT ${made}/changelog.gz
                   COMMAND ${CALCANVAS_GZIP} -9nf -k ${made}/changelog
                   DEPENDS ${made}/changelog)
list(APPEND made_files ${made}/changelog.gz)
# help2man asks `calcanvas-start --help`; the built launcher would look for installed files.
file(GENERATE OUTPUT ${made}/calcanvas-start
     CONTENT "#!/bin/sh\nexec '$<TARGET_FILE:calcanvas-start-texts>' help\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                      WORLD_READ WORLD_EXECUTE)
# Each command: the program help2man asks, the target it is built from, and the line of its
# NAME section in English and in Japanese.
set(page_commands calcanvas calcanvas-render calcanvas-start calcanvas-holidays)
set(page_calcanvas $<TARGET_FILE:calcanvas> calcanvas
    "compose one-month calendar pictures over a background picture"
    "背景画像の上に１か月のカレンダーを重ねた画像を作る")
set(page_calcanvas-render $<TARGET_FILE:calcanvas-render> calcanvas-render
    "calendar pictures from the command line, without a window"
    "ウィンドウなしで、コマンドラインからカレンダーの画像を作る")
set(page_calcanvas-start ${made}/calcanvas-start calcanvas-start-texts
    "prepare the calcanvas working folder and start calcanvas in it"
    "calcanvas の作業フォルダを用意して、そこで calcanvas を起動する")
set(page_calcanvas-holidays $<TARGET_FILE:calcanvas-holidays> calcanvas-holidays
    "bring the days of calendar files into the holiday sets of calcanvas"
    "カレンダーのファイルの日を calcanvas の追加休日の組に取り込む")
set(page_maker ${CMAKE_SOURCE_DIR}/packaging/man/make-manual-page)
foreach(command IN LISTS page_commands)
  list(GET page_${command} 0 asked)
  list(GET page_${command} 1 target)
  set(others ${page_commands})
  list(REMOVE_ITEM others ${command})
  foreach(language en ja)
    if(language STREQUAL en)
      list(GET page_${command} 2 name)
      set(destination ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      list(GET page_${command} 3 name)
      set(destination ${CMAKE_INSTALL_MANDIR}/ja/man1)
    endif()
    set(page ${made}/man/${language}/${command}.1)
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${page_maker} ${asked} ${language} ${PROJECT_VERSION} ${name} ${page} ${others}
      COMMAND ${CALCANVAS_GZIP} -9nf ${page}
      DEPENDS ${target} ${page_maker} ${CMAKE_SOURCE_DIR}/translations/calcanvas_en.ts
      VERBATIM)
    list(APPEND made_files ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${destination})
  endforeach()
endforeach()
set(icon_sizes 16 22 24 32 48 64 128 256)
foreach(size IN LISTS icon_sizes)
  set(png ${made}/icons/${size}x${size}/${CALCANVAS_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${made}/icons/${size}x${size}
    COMMAND ${CALCANVAS_RSVG} -w ${size} -h ${size} -o ${png}
            ${CMAKE_SOURCE_DIR}/packaging/${CALCANVAS_ID}.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${CALCANVAS_ID}.svg)
  list(APPEND made_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(calcanvas_package_files ALL DEPENDS ${made_files})
install(FILES ${made}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/images DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)  # the guide's screenshots

# The Debian package. dpkg-shlibdeps (dpkg-dev) names the Qt, libical, libheif, libqpdf,
# libjpeg-turbo and C++ libraries the programs link (libheif on Debian 12 carries its HEVC and AV1 decoders);
# libical3 is named here as well, and tzdata, whose zones calcanvas-holidays reads through
# libical for a TZID the file does not define; the fonts the font menus name, Qt's Japanese
# texts, Qt's WebP and TIFF readers and the X platform plugin (in libqt6gui6 on Debian 12) too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calcanvas)
set(CPACK_PACKAGE_VENDOR "calcanvas developers")
set(CPACK_PACKAGE_CONTACT "calcanvas developers <maintainers@calcanvas.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-month calendar pictures over a background picture")
set(CPACK_PACKAGE_DESCRIPTION
    "calcanvas puts a one-month calendar over a background picture and saves it\n"
    "as a numbered BMP file. Free text, button text and a second picture can be\n"
    "composed on the same background. Japanese user interface. calcanvas-render\n"
    "makes the same calendar pictures from the command line, without a window;\n"
    "calcanvas-holidays brings the days of iCalendar and holiday CSV files into\n"
    "the holiday sets.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-motoya-l-cedar, fonts-motoya-l-maruberi, fonts-kouzan-mouhitsu, fonts-aoyagi-kouzan-t, qt6-translations-l10n, qt6-image-formats-plugins, libical3, tzdata")
# xdg-open opens the picture folder from the save message; xdg-user-dir names the pictures
# folder the launcher links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xdg-user-dirs")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "ibus-mozc | fcitx5-mozc, fcitx5-frontend-qt6")
include(CPack)
