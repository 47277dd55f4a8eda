# Installs the program with its desktop entry, icons, AppStream metadata and license in the
# places that GNUInstallDirs gives, then sets up the packages. The desktop entry and the icons are
# "terrak", the name the program gives itself as its desktop file name and window class; the
# AppStream id must be reverse-DNS and names that entry as its launchable.
include(GNUInstallDirs)

if(TARGET terrak)
  install(TARGETS terrak RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The sweep window's module, where the program looks for it (src/ui/CMakeLists.txt).
  install(TARGETS terrak_sweep terrak_print LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/terrak)
  install(FILES ${PROJECT_SOURCE_DIR}/data/terrak.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The type of saved input sets (*.terrak), which the desktop entry opens.
  install(FILES ${PROJECT_SOURCE_DIR}/data/terrak.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${TERRAK_GENERATED_DIR}/io.github.terrak.Terrak.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/terrak-32.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME terrak.png)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/terrak.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

if(TARGET terrak-batch)
  install(TARGETS terrak-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TERRAK_GENERATED_DIR}/terrak-batch.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
