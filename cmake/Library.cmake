# kalvenor_add_library(NAME [QT] SOURCES file... [PUBLIC target...] [PRIVATE target...])
#
# One of the project's static libraries, named kalvenor::NAME for the targets that link it. Its
# headers are found from its own folder, and whoever links it compiles as C++20, which the
# headers need. QT makes it with qt_add_library, so that moc runs on it.
function(kalvenor_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;PUBLIC;PRIVATE")
    if(arg_QT)
        qt_add_library(${name} STATIC ${arg_SOURCES})
    else()
        add_library(${name} STATIC ${arg_SOURCES})
    endif()
    add_library(kalvenor::${name} ALIAS ${name})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE kalvenor_warnings ${arg_PRIVATE})
endfunction()
