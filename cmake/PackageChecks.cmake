# Read by cpack for each generator it runs, before it builds anything.
#
# Without dpkg-shlibdeps CPack's DEB generator still makes a package, with one easy-to-miss line,
# whose Depends names none of the libraries the program links: apt installs it and it cannot
# start. A package that cannot start is worse than none, so refuse.

if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    set(missing "")
    foreach(tool IN ITEMS dpkg-shlibdeps file)
        find_program(kalvenor_${tool} ${tool} NO_CACHE)
        if(NOT kalvenor_${tool})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    if(missing)
        list(JOIN missing " and " missing)
        message(FATAL_ERROR
            "Cannot make the Debian package: ${missing} not found. Without them the package's "
            "Depends would name none of the libraries the program links, and it would not start "
            "where it is installed. Install them with `script/install-deps --deb`.")
    endif()
endif()
