#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need, if any is missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev     # Qt 6.4 widgets; Qt's CMake package looks for the OpenGL headers
    qt6-svg-dev                # the export tool's SVG output; the tests read it back
    libpng-dev                 # the export tool's PNG encoder, which picks libpng's filter and zlib level
    poppler-utils              # the tests render the PDF output with an independent reader
    libfast-float-dev libfmt-dev  # the core's exact double parsing and formatting (header-only)
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core          # the stand-in fontconfig picks for the window's Verdana
    qt6-translations-l10n      # qtbase_ru.qm: the file, print and message dialogs Qt draws, in Russian
    librsvg2-bin               # renders the icon's PNG sizes; the tests read the SVG output back
    desktop-file-utils appstream  # validate the desktop entry and the AppStream metadata
    xvfb dbus-x11 at-spi2-core python3-pyatspi   # the screen reader's end-to-end check
    libx11-dev                 # the start-up benchmark watches for the mapped window; the panel of the fit check
    openbox x11-utils          # the window on small screens and under Orca: a window manager, and xprop and xwininfo to read it
    cups printer-driver-cups-pdf  # printing from the window to a real printer that writes PDF files
    xclip                      # the clipboard read back under Xvfb
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool  # the screen reader's check with Orca
    procps                     # pgrep: Orca and its check look for another Orca of the same user
    locales                    # the Orca check in Russian runs its session in ru_RU.UTF-8
    python3-pymatgen           # the source of the oxidation-state list: its test checks the list against it
    "$@"                       # what the calling script needs besides
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# The Russian locale the Orca check speaks in, generated once the locales package is there.
generate_russian_locale() {
    locale -a 2>/dev/null | grep -qix "ru_RU.utf8" && return 0
    $sudo sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q "^ru_RU.UTF-8 UTF-8" /etc/locale.gen || echo "ru_RU.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get -o DPkg::Lock::Timeout=300 update -q
    $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${missing[@]}"
fi
generate_russian_locale
