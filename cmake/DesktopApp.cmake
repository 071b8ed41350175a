# How the drill program presents itself to each desktop: one application id everywhere, the icon
# compiled into the Windows executable, and a macOS bundle with its own icon and identity.
#
# Called from apps/drill/CMakeLists.txt right after the executable is created, before Qt finalizes
# the target at the end of that directory, so Qt's own bundle defaults never win.

function(kalvenor_desktop_app target)
    if(WIN32)
        # The .rc names the .ico by its absolute path, so the resource compiler finds it from
        # whatever directory the build runs it in.
        set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
        configure_file(${PROJECT_SOURCE_DIR}/resources/windows/kalvenor-drill.rc.in ${rc_file} @ONLY)
        target_sources(${target} PRIVATE ${rc_file})
    endif()

    if(APPLE)
        get_filename_component(icns_name ${KALVENOR_ICNS_FILE} NAME)
        target_sources(${target} PRIVATE ${KALVENOR_ICNS_FILE})
        set_source_files_properties(${KALVENOR_ICNS_FILE} PROPERTIES
            MACOSX_PACKAGE_LOCATION Resources)
        set_target_properties(${target} PROPERTIES
            MACOSX_BUNDLE_GUI_IDENTIFIER ${KALVENOR_DRILL_APP_ID}
            XCODE_ATTRIBUTE_PRODUCT_BUNDLE_IDENTIFIER ${KALVENOR_DRILL_APP_ID}
            MACOSX_BUNDLE_BUNDLE_NAME "Quadratic Drill"
            MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
            MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
            MACOSX_BUNDLE_ICON_FILE ${icns_name}
            MACOSX_BUNDLE_COPYRIGHT "Copyright (c) 2026 Team Kalvenor"
        )
    endif()
endfunction()
