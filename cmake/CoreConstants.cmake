# The core's sizes and names that the build writes into documents and the page, read from the
# headers that hold them, so that they are written once: ptable_read_core_constant(header name
# variable) sets `variable` to the value of `inline constexpr ... name = value;` in src/header (a
# number, or a u"..." string without its quotes).
function(ptable_read_core_constant header name variable)
    file(READ ${CMAKE_SOURCE_DIR}/src/${header} text)
    string(REGEX MATCH "inline constexpr [a-z:_0-9]+ ${name} = u?\"?([^\";]+)\"?;" _ "${text}")
    if(NOT CMAKE_MATCH_1)
        message(FATAL_ERROR "src/${header} holds no ${name}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${header})
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

ptable_read_core_constant(view/TableGeometry.h TableWidth PTABLE_TABLE_WIDTH)
ptable_read_core_constant(view/TableGeometry.h TableHeight PTABLE_TABLE_HEIGHT)
ptable_read_core_constant(view/WindowGeometry.h ControlsLeftMargin PTABLE_CONTROLS_GAP)
ptable_read_core_constant(view/WindowGeometry.h ControlsWidth PTABLE_CONTROLS_WIDTH)
ptable_read_core_constant(view/WindowGeometry.h ControlsRightMargin PTABLE_CONTROLS_RIGHT_MARGIN)
ptable_read_core_constant(view/WindowGeometry.h HeadingHeight PTABLE_HEADING_HEIGHT)
ptable_read_core_constant(view/WindowGeometry.h DetailAreaHeight PTABLE_DETAIL_AREA_HEIGHT)
ptable_read_core_constant(view/WindowGeometry.h ChartPanelWidth PTABLE_CHART_PANEL_WIDTH)
ptable_read_core_constant(view/ProgramFont.h ProgramFontName PTABLE_PROGRAM_FONT)
# WindowWidth and WindowHeight of view/WindowGeometry.h.
math(EXPR PTABLE_WINDOW_WIDTH
     "${PTABLE_TABLE_WIDTH} + ${PTABLE_CONTROLS_GAP} + ${PTABLE_CONTROLS_WIDTH} + ${PTABLE_CONTROLS_RIGHT_MARGIN}")
math(EXPR PTABLE_WINDOW_HEIGHT "${PTABLE_TABLE_HEIGHT} + ${PTABLE_HEADING_HEIGHT} + ${PTABLE_DETAIL_AREA_HEIGHT}")
