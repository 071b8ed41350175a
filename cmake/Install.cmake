# Install rules for the programs and their desktop files, and the package made from them.
#
# All destinations are relative to the install prefix, so `cmake --install build --prefix DIR`
# and CPack's staging both place the same tree anywhere.

install(TARGETS kalvenor-drill
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .
)
install(TARGETS kalvenor-sheet kalvenor-practice RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32 OR APPLE)
    # Windows and macOS have no system Qt: copy Qt's libraries and plugins next to the program
    # or into the bundle.
    if(COMMAND qt_generate_deploy_app_script)
        qt_generate_deploy_app_script(
            TARGET kalvenor-drill
            FILENAME_VARIABLE kalvenor_deploy_script
            NO_UNSUPPORTED_PLATFORM_ERROR
        )
        install(SCRIPT ${kalvenor_deploy_script})
    endif()
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
else()
    # The freedesktop side: the menu entry, the software-centre listing and the icon theme,
    # all named by the application id the program gives the window system.
    install(FILES ${KALVENOR_DRILL_DESKTOP_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${KALVENOR_DRILL_METAINFO_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN LISTS KALVENOR_DRILL_ICON_SIZES)
        install(FILES ${KALVENOR_HICOLOR_DIR}/${size}x${size}/apps/${KALVENOR_DRILL_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    # Debian looks for the licence under this name; other systems read it just as well.
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kalvenor-drill
        RENAME copyright)
endif()

# The worksheet program's own menu entry, listing and icons beside the drill's.
if(NOT (WIN32 OR APPLE))
    install(FILES ${KALVENOR_SHEET_DESKTOP_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${KALVENOR_SHEET_METAINFO_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN LISTS KALVENOR_DRILL_ICON_SIZES)
        install(FILES ${KALVENOR_HICOLOR_DIR}/${size}x${size}/apps/${KALVENOR_SHEET_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endif()

# The practice program's, likewise.
if(NOT (WIN32 OR APPLE))
    install(FILES ${KALVENOR_PRACTICE_DESKTOP_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${KALVENOR_PRACTICE_METAINFO_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN LISTS KALVENOR_DRILL_ICON_SIZES)
        install(FILES ${KALVENOR_HICOLOR_DIR}/${size}x${size}/apps/${KALVENOR_PRACTICE_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
