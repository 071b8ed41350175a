# Packages made by CPack from the install rules: `cpack -G DEB` in the build directory.

set(CPACK_PACKAGE_NAME kalvenor-drill)
set(CPACK_PACKAGE_VENDOR "Team Kalvenor")
set(CPACK_PACKAGE_CONTACT "Team Kalvenor <drill@kalvenor.invalid>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://kalvenor.invalid/drill/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill of quadratic equations (in Japanese)")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A small desktop tool that makes random quadratic equations with the"
    "right-hand side zero and shows their two roots below them. Four kinds of"
    "problem: whole-number roots or roots p ± q√s, with leading coefficient 1"
    "or a multiplier. The equation can be copied to the clipboard as plain"
    "text, without its answer. kalvenor-sheet makes printable worksheets with"
    "their answer key, and kalvenor-practice lets a student solve the same"
    "problems with each typed answer checked exactly. The programs' texts are"
    "in Japanese."
)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Kalvenor Quadratic Drill")

if(WIN32)
    set(CPACK_GENERATOR ZIP)
elseif(APPLE)
    set(CPACK_GENERATOR DragNDrop)
else()
    set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from what the binary links (dpkg-shlibdeps); the label font is a plain
# file the program asks fontconfig for, so no linker can see that it is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
# Qt's own save and print dialogs in the worksheet window speak Japanese with these; without
# them they fall back to English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)

include(CPack)
