# The program's icon: one drawing, packaging/icons/program-icon.svg, installed as the scalable icon
# and rendered at build time into the PNG sizes of the hicolor theme, so no size is drawn by hand.
# The window shows the theme's icon when installed and the PNGs compiled into it otherwise.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(PTABLE_ICON_SOURCE ${CMAKE_SOURCE_DIR}/packaging/icons/program-icon.svg)
set(PTABLE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(PTABLE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

set(PTABLE_ICON_PNGS)
foreach(size IN LISTS PTABLE_ICON_SIZES)
    set(png ${PTABLE_ICON_DIR}/${size}/${PTABLE_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PTABLE_ICON_DIR}/${size}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${PTABLE_ICON_SOURCE}
        DEPENDS ${PTABLE_ICON_SOURCE}
        COMMENT "Rendering the ${size} × ${size} icon")
    list(APPEND PTABLE_ICON_PNGS ${png})
endforeach()

# The window carries the sizes a window manager shows, as raw pixels: decoding the larger ones, or
# decoding at all, would delay the first frame for nothing.
set(PTABLE_WINDOW_ICON_PNGS)
foreach(size 16 22 24 32 48 64)
    list(APPEND PTABLE_WINDOW_ICON_PNGS ${PTABLE_ICON_DIR}/${size}/${PTABLE_APP_ID}.png)
endforeach()
add_executable(icon_pixels tools/icon_pixels.cpp)
target_link_libraries(icon_pixels PRIVATE Qt6::Gui)
set(PTABLE_ICON_PIXELS ${CMAKE_BINARY_DIR}/generated/ProgramIconPixels.cpp)
add_custom_command(
    OUTPUT ${PTABLE_ICON_PIXELS}
    COMMAND icon_pixels ${PTABLE_ICON_PIXELS} ${PTABLE_WINDOW_ICON_PNGS}
    DEPENDS icon_pixels ${PTABLE_WINDOW_ICON_PNGS}
    COMMENT "Writing the window icon's pixels")
target_sources(ptable_app PRIVATE ${PTABLE_ICON_PIXELS})
