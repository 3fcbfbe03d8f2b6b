# Build settings of the game: where its outside services live and what it may do. By default every
# address names the reserved host that the device answers itself from assets/site/, so a fresh checkout
# plays whole and sends nothing anywhere.
set(BRISELLA_SITE "http://site.brisella.invalid/" CACHE STRING "Base address of the maker's servers")
set(BRISELLA_DATE_URL "${BRISELLA_SITE}dailyreward/date_v2.php" CACHE STRING "Date service")
set(BRISELLA_ADS ON CACHE BOOL "Show ads and house ads")
set(BRISELLA_TRACKING ON CACHE BOOL "Send analytics (to the local log on a desktop)")

# The sister game that the catcher game points to: its page in the phone's store (the title's rate
# button), and the share dialog of the panels, which links to that game's page on the web with its icon.
# These are opened on the phone, never fetched by the game.
set(BRISELLA_SISTER_STORE "market://details?id=air.com.vornmedia.kelvath&reviewId=0" CACHE STRING
    "Store page of the sister game")
set(BRISELLA_SISTER_LINK "https://play.google.com/store/apps/details?id=air.com.vornmedia.kelvath" CACHE
    STRING "Web page of the sister game that a share links to")
set(BRISELLA_SISTER_ICON "${BRISELLA_SITE}kelvath/icon.png" CACHE STRING "Icon of the sister game for a share")
set(BRISELLA_SHARE_DIALOG "https://www.facebook.com/dialog/feed" CACHE STRING "Share dialog of the social network")
set(BRISELLA_SHARE_APP_ID "" CACHE STRING "The game's identifier with the social network (none by default)")
set(BRISELLA_SHARE_REDIRECT "https://www.facebook.com/" CACHE STRING "Where the share dialog returns to")

# Where the game finds its assets: the installed game in its share folder, found from the program's own
# folder so that the whole installed tree may move; the build tree in the source folder.
include(GNUInstallDirs)
set(BRISELLA_DATA_DIR "${CMAKE_INSTALL_DATADIR}/brisella")
file(RELATIVE_PATH BRISELLA_INSTALLED_ASSETS "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${BRISELLA_DATA_DIR}")
set(BRISELLA_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets" CACHE PATH "Assets folder used by the build tree")
