# Each platform has its own files for what the system does differently (serial devices,
# files, signals, threads); the build picks them, so no source tests the platform.
#   voz_platform_sources(sources POSIX a_posix.cpp ... WINDOWS a_win32.cpp ...)
# removes from the list `sources` the files named for the other platform.
function(voz_platform_sources var)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "POSIX;WINDOWS")
    if(WIN32)
        set(other ${arg_POSIX})
    else()
        set(other ${arg_WINDOWS})
    endif()
    set(kept ${${var}})
    foreach(file IN LISTS other)
        list(REMOVE_ITEM kept ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
    set(${var} ${kept} PARENT_SCOPE)
endfunction()
