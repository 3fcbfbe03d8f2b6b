# What `cmake --install` puts under the prefix: the program, the assets as the game reads them (the
# sources that sounds and site pictures are made from stay behind), a desktop entry and the icon.
# Internal libraries are static and the rest come from the system, so the tree may move as a whole.
if(TARGET brisella)
  install(TARGETS brisella RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(BRISELLA_ASSETS_SOURCE ${CMAKE_SOURCE_DIR}/assets)
install(DIRECTORY ${BRISELLA_ASSETS_SOURCE}/art DESTINATION ${BRISELLA_DATA_DIR})
install(DIRECTORY ${BRISELLA_ASSETS_SOURCE}/sounds DESTINATION ${BRISELLA_DATA_DIR} FILES_MATCHING PATTERN "*.ogg"
        PATTERN src EXCLUDE)
install(DIRECTORY ${BRISELLA_ASSETS_SOURCE}/site DESTINATION ${BRISELLA_DATA_DIR} PATTERN src EXCLUDE)
# The window's own icon, which the program loads from its assets.
install(FILES ${BRISELLA_ASSETS_SOURCE}/icon/brisella-256.png DESTINATION ${BRISELLA_DATA_DIR}/icon)

install(FILES ${BRISELLA_ASSETS_SOURCE}/desktop/brisella.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(BRISELLA_ICONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${BRISELLA_ASSETS_SOURCE}/icon/brisella.svg DESTINATION ${BRISELLA_ICONS}/scalable/apps)
foreach(size 48 128 256 512)
  install(FILES ${BRISELLA_ASSETS_SOURCE}/icon/brisella-${size}.png DESTINATION ${BRISELLA_ICONS}/${size}x${size}/apps
          RENAME brisella.png)
endforeach()
