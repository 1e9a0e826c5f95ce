# What `cmake --install` puts where, by the GNU layout: the two programs, the desktop entry, the
# icons, the AppStream metadata, the compressed manual pages and the documents.
include(GNUInstallDirs)

set(PTABLE_PACKAGE_DIR ${CMAKE_BINARY_DIR}/packaging)
set(PTABLE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

configure_file(${CMAKE_SOURCE_DIR}/packaging/periodic-table.desktop.in
               ${PTABLE_PACKAGE_DIR}/${PTABLE_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/metainfo.xml.in
               ${PTABLE_PACKAGE_DIR}/${PTABLE_APP_ID}.metainfo.xml @ONLY)

# Debian's copyright file carries the licence as an indented paragraph, blank lines written " .".
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licenceText)
string(STRIP "${licenceText}" licenceText)
string(REGEX REPLACE "\n\n" "\n.\n" licenceText "${licenceText}")
string(REGEX REPLACE "\n" "\n " PTABLE_LICENSE_PARAGRAPH " ${licenceText}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/copyright.in ${PTABLE_PACKAGE_DIR}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in ${PTABLE_PACKAGE_DIR}/changelog @ONLY)

# Manual pages and the changelog are installed compressed as Debian wants them: best compression,
# and no name or time stamp in the header so every build gives the same bytes.
set(PTABLE_COMPRESSED_FILES)
foreach(page periodic-table periodic-table-export)
    list(APPEND PTABLE_COMPRESSED_FILES ${PTABLE_PACKAGE_DIR}/${page}.1)
endforeach()
# The window's page takes its commands' captions and shortcuts from the window's command rows.
configure_file(${CMAKE_SOURCE_DIR}/packaging/man/periodic-table.1.in ${PTABLE_PACKAGE_DIR}/periodic-table.1.in
    @ONLY)
add_custom_command(
    OUTPUT ${PTABLE_PACKAGE_DIR}/periodic-table.1
    COMMAND command_shortcuts manual ${PTABLE_PACKAGE_DIR}/periodic-table.1.in ${PTABLE_PACKAGE_DIR}/periodic-table.1
    DEPENDS command_shortcuts ${PTABLE_PACKAGE_DIR}/periodic-table.1.in
    COMMENT "Writing the window's manual page")
# The export tool's page takes its option lists from the tool's own tables, at build time.
configure_file(${CMAKE_SOURCE_DIR}/packaging/man/periodic-table-export.1.in
    ${PTABLE_PACKAGE_DIR}/periodic-table-export.1.in @ONLY)
add_custom_command(
    OUTPUT ${PTABLE_PACKAGE_DIR}/periodic-table-export.1
    COMMAND export_manual_page ${PTABLE_PACKAGE_DIR}/periodic-table-export.1.in
        ${PTABLE_PACKAGE_DIR}/periodic-table-export.1
    DEPENDS export_manual_page ${PTABLE_PACKAGE_DIR}/periodic-table-export.1.in
    COMMENT "Writing the export tool's manual page")
list(APPEND PTABLE_COMPRESSED_FILES ${PTABLE_PACKAGE_DIR}/changelog)
foreach(file IN LISTS PTABLE_COMPRESSED_FILES)
    add_custom_command(
        OUTPUT ${file}.gz
        COMMAND gzip --best --no-name --force --keep ${file}
        DEPENDS ${file}
        COMMENT "Compressing ${file}")
endforeach()
list(TRANSFORM PTABLE_COMPRESSED_FILES APPEND .gz OUTPUT_VARIABLE compressedFiles)
add_custom_target(installed_documents ALL DEPENDS ${compressedFiles} ${PTABLE_ICON_PNGS})

install(TARGETS periodic-table periodic-table-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT program)
install(FILES ${PTABLE_PACKAGE_DIR}/${PTABLE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${PTABLE_PACKAGE_DIR}/${PTABLE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(FILES ${PTABLE_ICON_SOURCE} RENAME ${PTABLE_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)
foreach(size IN LISTS PTABLE_ICON_SIZES)
    install(FILES ${PTABLE_ICON_DIR}/${size}/${PTABLE_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT program)
endforeach()
install(FILES ${PTABLE_PACKAGE_DIR}/periodic-table.1.gz ${PTABLE_PACKAGE_DIR}/periodic-table-export.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${PTABLE_DOC_DIR} COMPONENT program)

# A plain install carries the licence as LICENSE; the Debian package carries it in its copyright
# file instead, with its changelog, as Debian asks (lintian flags a second licence file).
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${PTABLE_DOC_DIR} COMPONENT licence)
install(FILES ${PTABLE_PACKAGE_DIR}/copyright ${PTABLE_PACKAGE_DIR}/changelog.gz
    DESTINATION ${PTABLE_DOC_DIR} COMPONENT debian EXCLUDE_FROM_ALL)
