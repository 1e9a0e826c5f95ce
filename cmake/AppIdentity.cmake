# The program's identity as a desktop knows it. The application id names the desktop entry, the
# icon and the AppStream component, and the window reports it to the desktop; the version is the
# project's. Everything that shows either one is generated from here.
set(PTABLE_APP_ID io.github.ptable.periodic_table)
set(PTABLE_RELEASE_DATE 2026-12-16)
set(PTABLE_HOMEPAGE https://github.com/ptable/periodic-table)
set(PTABLE_MAINTAINER "The periodic-table authors <periodic-table@users.noreply.github.com>")

# The same date as Debian's changelog writes it.
execute_process(COMMAND date --utc --rfc-email --date=${PTABLE_RELEASE_DATE}
    OUTPUT_VARIABLE PTABLE_RELEASE_DATE_RFC_EMAIL OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

configure_file(${CMAKE_SOURCE_DIR}/src/app/AppIdentity.h.in ${CMAKE_BINARY_DIR}/generated/app/AppIdentity.h @ONLY)

# The generated header, for the window and the export tool.
add_library(ptable_identity INTERFACE)
target_include_directories(ptable_identity INTERFACE ${CMAKE_BINARY_DIR}/generated)
