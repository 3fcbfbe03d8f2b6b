# Build settings of the game: where its outside services live and what it may do. By default every
# address names the reserved host that the device answers itself from assets/site/, so a fresh checkout
# plays whole and sends nothing anywhere.
set(BRISELLA_SITE "http://site.brisella.invalid/" CACHE STRING "Base address of the maker's servers")
set(BRISELLA_DATE_URL "${BRISELLA_SITE}dailyreward/date_v2.php" CACHE STRING "Date service")
set(BRISELLA_ADS ON CACHE BOOL "Show ads and house ads")
set(BRISELLA_TRACKING ON CACHE BOOL "Send analytics (to the local log on a desktop)")

# Where the game finds its assets: the installed game in its share folder, found from the program's own
# folder so that the whole installed tree may move; the build tree in the source folder.
include(GNUInstallDirs)
set(BRISELLA_DATA_DIR "${CMAKE_INSTALL_DATADIR}/brisella")
file(RELATIVE_PATH BRISELLA_INSTALLED_ASSETS "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${BRISELLA_DATA_DIR}")
set(BRISELLA_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets" CACHE PATH "Assets folder used by the build tree")
