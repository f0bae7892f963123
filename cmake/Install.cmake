# `cmake --install`: the game, its assets, its icon and its desktop entry. The folders are fixed, since the game looks
# for ../share/henvale/assets from wherever it is.

install(TARGETS henvale DESTINATION bin)
install(DIRECTORY assets/data assets/audio DESTINATION share/henvale/assets
    FILES_MATCHING PATTERN "*.json" PATTERN "*.ogg")
install(DIRECTORY "${HENVALE_ASSETS}/art" "${HENVALE_ASSETS}/fonts" DESTINATION share/henvale/assets)
install(FILES assets/art/brand/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME henvale.svg)
install(FILES packaging/henvale.desktop DESTINATION share/applications)
