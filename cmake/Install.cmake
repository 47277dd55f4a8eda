# Installs the program with its desktop entry, icons, AppStream metadata and license in the
# places that GNUInstallDirs gives, then sets up the packages. Desktop entry, metadata and icons
# share one id, which the program also announces as its desktop file name.
include(GNUInstallDirs)

set(TERRAK_APP_ID io.github.terrak.Terrak)

if(TARGET terrak)
  install(TARGETS terrak RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/${TERRAK_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${TERRAK_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/terrak-32.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
          RENAME ${TERRAK_APP_ID}.png)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/terrak.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${TERRAK_APP_ID}.svg)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
