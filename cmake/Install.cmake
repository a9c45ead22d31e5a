# What `cmake --install` copies: the game, its files, and its place in the desktop's menu.

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

install(TARGETS larkmoor DESTINATION bin)
# The game has a server inside it, so ./play does not build the one that stands alone.
install(TARGETS larkmoor-server DESTINATION bin OPTIONAL)
install(DIRECTORY ${LARKMOOR_SHARE_DIR} DESTINATION share)
install(FILES ${LARKMOOR_SHARE_DIR}/assets/Embedded/icon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME larkmoor.png)

# The entry names the program by its whole path, which is known only when the prefix is.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/larkmoor.desktop.in]] [[${PROJECT_BINARY_DIR}/larkmoor.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/larkmoor.desktop DESTINATION share/applications)
