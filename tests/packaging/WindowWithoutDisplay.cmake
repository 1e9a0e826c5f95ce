# Started where no display can be reached, the window prints one line and exits with status 1
# instead of aborting: with no display named, and with one named that does not answer.
cmake_minimum_required(VERSION 3.25)

foreach(display "" ":4093")
    if(display STREQUAL "")
        set(displayVariable --unset=DISPLAY)
    else()
        set(displayVariable DISPLAY=${display})
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${displayVariable} --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ${WINDOW}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
    string(REGEX MATCHALL "\n" lineEnds "${err}")
    list(LENGTH lineEnds lines)
    if(NOT status STREQUAL "1" OR NOT lines EQUAL 1 OR NOT out STREQUAL "")
        message(FATAL_ERROR
            "DISPLAY '${display}': status ${status}, ${lines} lines on standard error:\n${err}${out}")
    endif()
endforeach()
