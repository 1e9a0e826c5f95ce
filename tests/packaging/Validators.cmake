# The desktop entry and the AppStream metadata pass their validators with no error and no warning.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${DESKTOP_ENTRY} OUTPUT_VARIABLE out ERROR_VARIABLE out
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR out MATCHES "error:|warning:")
    message(FATAL_ERROR "desktop-file-validate: status ${status}\n${out}")
endif()

execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${METAINFO} OUTPUT_VARIABLE out ERROR_VARIABLE out
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "appstreamcli validate: status ${status}\n${out}")
endif()
