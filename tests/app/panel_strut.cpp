// A stand-in for a desktop panel: a dock window along the screen's bottom edge that reserves its
// height with a strut, so that the window manager takes it from the screen's free area. Used by
// scripts/window_fit_check.sh. Usage: panel_strut HEIGHT; runs until it is killed.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel_strut HEIGHT\n");
        return 2;
    }
    const long height = std::strtol(argv[1], nullptr, 10);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || height <= 0) {
        std::fprintf(stderr, "panel_strut: no display or a bad height\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const long width = DisplayWidth(display, screen);
    const long screenHeight = DisplayHeight(display, screen);
    const Window panel =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, static_cast<int>(screenHeight - height),
                            static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0, 0x808080);

    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // Left, right, top, bottom; then the start and end of each edge's stretch.
    const std::array<long, 12> strut = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut.data()), 12);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut.data()), 4);
    XMapWindow(display, panel);
    XSync(display, False);
    for (;;)
        pause();
}
