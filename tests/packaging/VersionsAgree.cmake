# The project's version is the one the export tool, the AppStream release, the Debian changelog,
# the package and the manual pages give.
cmake_minimum_required(VERSION 3.25)

set(failures)
macro(ExpectVersion where actual)
    if(NOT "${actual}" STREQUAL "${VERSION}")
        list(APPEND failures "${where} gives '${actual}', the project ${VERSION}")
    endif()
endmacro()

execute_process(COMMAND ${EXPORT_TOOL} --version OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "^periodic-table-export ([^\n]*)\n$")
    list(APPEND failures "periodic-table-export --version: status ${status}, output '${out}'")
endif()
ExpectVersion("periodic-table-export --version" "${CMAKE_MATCH_1}")

file(READ ${PACKAGE_DIR}/${APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
ExpectVersion("the AppStream release" "${CMAKE_MATCH_1}")

file(STRINGS ${PACKAGE_DIR}/changelog changelogTop LIMIT_COUNT 1)
string(REGEX MATCH "^periodic-table \\(([^)]*)\\)" _ "${changelogTop}")
ExpectVersion("the Debian changelog" "${CMAKE_MATCH_1}")

include(${CPACK_CONFIG})
ExpectVersion("the package" "${CPACK_PACKAGE_VERSION}")

foreach(page periodic-table periodic-table-export)
    file(STRINGS ${PACKAGE_DIR}/${page}.1 header REGEX "^\\.TH ")
    string(REGEX MATCH "\"periodic\\\\-table ([^\"]*)\"" _ "${header}")
    ExpectVersion("the manual page ${page}(1)" "${CMAKE_MATCH_1}")
endforeach()

if(failures)
    list(JOIN failures "\n  " message)
    message(FATAL_ERROR "The versions disagree:\n  ${message}")
endif()
