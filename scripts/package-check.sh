#!/usr/bin/env bash
# CI for the Debian package: builds it, runs lintian and the desktop's validators on it, installs it
# with apt-get as a user would, checks the installed programs, desktop entry and icons, and purges
# it again, checking that nothing it installed is left. Runs as root.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/package.sh
bash scripts/install-deps.sh lintian
package=$(ls -t periodic-table_*.deb | head -n 1) # the newest, should older builds lie beside it
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

lintian --fail-on error,warning "$package"

# Validate what the package installs, as unpacked from it.
dpkg-deb -x "$package" "$scratch/tree"
desktopEntries=("$scratch"/tree/usr/share/applications/*.desktop)
[ ${#desktopEntries[@]} -eq 1 ] || { echo "expected one desktop entry, found ${#desktopEntries[@]}" >&2; exit 1; }
appId=$(basename "${desktopEntries[0]}" .desktop)
cmake -DDESKTOP_FILE_VALIDATE="$(command -v desktop-file-validate)" -DAPPSTREAMCLI="$(command -v appstreamcli)" \
    -DDESKTOP_ENTRY="${desktopEntries[0]}" -DMETAINFO="$scratch/tree/usr/share/metainfo/$appId.metainfo.xml" \
    -P tests/packaging/Validators.cmake

export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=300 install -y -q "./$package"
installedFiles=$(dpkg-query -L periodic-table)

version=$(dpkg-deb -f "$package" Version)
# The installed tool itself, by its full path: another copy first on PATH (one in /usr/local) would
# be tried instead, and is only told of.
tool=/usr/bin/periodic-table-export
check() { "$@" || { echo "package check failed: $*" >&2; exit 1; }; }
found=$(command -v periodic-table-export || true)
[ "$found" = "$tool" ] || echo "note: $found comes first on PATH; the package's $tool is checked" >&2
check test -x "$tool"
check [ "$("$tool" --version)" = "periodic-table-export $version" ]
check "$tool" table --property 5 --output "$scratch/table.png"
check [ "$(head -c 8 "$scratch/table.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ]
"$tool" element 26 | grep -q . || { echo "package check failed: $tool element 26 printed nothing" >&2; exit 1; }

# Every file a plain install lays out, but the licence, which the package carries in its copyright file.
while read -r path; do
    path=/${path//@APP_ID@/$appId}
    [ "$path" = /usr/share/doc/periodic-table/LICENSE ] && path=/usr/share/doc/periodic-table/copyright
    test -f "$path" || { echo "not installed: $path"; exit 1; }
done <tests/packaging/installed-files.txt

apt-get -o DPkg::Lock::Timeout=300 purge -y -q periodic-table
if dpkg-query -W -f='${Status}' periodic-table 2>/dev/null | grep -q installed; then
    echo "periodic-table is still installed after the purge"
    exit 1
fi
left=0
while read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then
        echo "left after the purge: $path"
        left=1
    fi
done <<<"$installedFiles"
[ $left -eq 0 ] || { echo "package check failed: files were left after the purge" >&2; exit 1; }
echo "The package builds, validates, installs, works and purges cleanly: $package"
