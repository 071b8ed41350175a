# Packages made by CPack from the install rules: `cpack -G DEB` in the build directory.

set(CPACK_PACKAGE_NAME kalvenor-drill)
set(CPACK_PACKAGE_VENDOR "Team Kalvenor")
set(CPACK_PACKAGE_CONTACT "Team Kalvenor <drill@kalvenor.invalid>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://kalvenor.invalid/drill/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quadratic-equation drill, worksheets and practice (in Japanese)")
# A paragraph for each program in the package, after one line that counts none of them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Small desktop programs for practising quadratic equations. Their texts are"
    "in Japanese."
    ""
    "kalvenor-drill makes random quadratic equations with the right-hand side"
    "zero and shows their two roots below them. Four kinds of problem:"
    "whole-number roots or roots p ± q√s, with leading coefficient 1 or a"
    "multiplier. The equation can be copied to the clipboard as plain text,"
    "without its answer."
    ""
    "kalvenor-sheet makes worksheets of such problems for a class, with an"
    "answer page and, if wanted, worked solutions: from its window it prints"
    "them or saves them as PDF, and from the command line it writes them as"
    "PDF, LaTeX or plain text. Every sheet has a number that brings it back."
    ""
    "kalvenor-practice lets a student solve the same problems alone: each"
    "typed answer is checked exactly and the reason given, hints show the"
    "worked solution a line at a time, and every round is kept in a record."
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
# file the program asks fontconfig for, and the practice record's SQLite driver a plugin Qt loads
# by name, so no linker can see that either is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, libqt6sql6-sqlite")
# Qt's own save and print dialogs in the worksheet window speak Japanese with these; without
# them they fall back to English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)

include(CPack)
