# make install (cmake --install build, PREFIX and DESTDIR honoured): the program, its data, and
# what a desktop needs to offer it.
#
#   bin/kolbi
#   bin/kolbi-edit                     the level editor, which starts the game beside it
#   bin/kolbi-autopilot                the editor's "Can it be done?", also a command of its own
#   share/kolbi/                       the Data folder, read-only to the program
#   share/applications/<id>.desktop    the desktop entry
#   share/icons/hicolor/<n>x<n>/apps/kolbi.png   16, 32, 48, 256: the program's own icon
#   share/metainfo/<id>.metainfo.xml   the AppStream description
#
# The installed programs find their data as ../share/kolbi beside themselves, from any working
# folder.
include(GNUInstallDirs)

set(KOLBI_APP_ID org.kolbi.Kolbi)
set(KOLBI_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/kolbi.desktop.in ${KOLBI_DIST_DIR}/${KOLBI_APP_ID}.desktop
               @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/kolbi.metainfo.xml.in
               ${KOLBI_DIST_DIR}/${KOLBI_APP_ID}.metainfo.xml @ONLY)

# The icon theme's pictures, drawn by the asset generator as the program's icon is.
set(KOLBI_ICONS_DIR ${KOLBI_DIST_DIR}/icons)
add_custom_command(
  OUTPUT ${KOLBI_ICONS_DIR}/256x256/apps/kolbi.png
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:kolbi_assets> --icons ${KOLBI_ICONS_DIR}
  DEPENDS kolbi_assets
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(kolbi_desktop_icons ALL DEPENDS ${KOLBI_ICONS_DIR}/256x256/apps/kolbi.png)

install(TARGETS kolbi kolbi-edit kolbi-autopilot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Records a run of the build tree may have left in its Data folder are the player's, not data.
install(DIRECTORY ${KOLBI_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kolbi
        PATTERN "LEVL.DAT" EXCLUDE PATTERN "PREFS.DAT" EXCLUDE)
install(FILES ${KOLBI_DIST_DIR}/${KOLBI_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KOLBI_DIST_DIR}/${KOLBI_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${KOLBI_ICONS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
