# The Debian package, built by `cpack -G DEB` (see scripts/package.sh): the program's files, the
# copyright file and the changelog in one package named and versioned after the project.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PTABLE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PTABLE_HOMEPAGE})
# The libraries come from dpkg-shlibdeps; the font is the window's, which asks for Verdana and
# gets DejaVu Sans from fontconfig; Qt's translations put the dialogs Qt draws into Russian.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "periodic table of the chemical elements")
# CPack writes the summary as the first line and indents the rest itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "An interactive periodic table of the elements 1 to 118 in one window, with
its interface in Russian. Choosing one of twenty properties, such as
electronegativity, density, melting point or the physical state at a given
temperature, colours every element by the class its value falls into. A
history mode hides the elements not yet discovered in a chosen year, and
clicking an element shows its detail sheet and a chart of its stable
isotopes.

The command-line tool periodic-table-export writes the same pictures and
texts to files.")

include(CPack)
