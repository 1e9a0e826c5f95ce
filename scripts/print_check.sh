#!/usr/bin/env bash
# Prints from the window to a real CUPS printer and reads the result back: Debian's cups with
# printer-driver-cups-pdf, whose virtual printer writes PDF files. Starts the scheduler when it is
# not running and stops it again, and adds a queue of its own for the time of the check. The page
# must be one landscape page holding the 118 symbols and the property's caption as text, its fonts
# embedded; with an element, a second page holds its heading and sheet.
# Usage: print_check.sh PATH/TO/print_to_printer
set -euo pipefail
printer_program=$(realpath "$1")
# A queue and job titles of this run's own, so that two runs at once take neither the other's
# queue nor its PDF.
run_name=ptcheck_$$_$RANDOM
queue=$run_name
scratch=$(mktemp -d)
scheduler=""
cleanup() {
    lpadmin -x "$queue" 2>/dev/null || true
    if [ -n "$scheduler" ]; then kill "$scheduler" 2>/dev/null || true; wait "$scheduler" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    /usr/sbin/cupsd -f >"$scratch/cupsd.log" 2>&1 &
    scheduler=$!
    for _ in $(seq 300); do
        lpstat -r 2>/dev/null | grep -q "is running" && break
        kill -0 "$scheduler" 2>/dev/null || break
        sleep 0.1
    done
    if ! lpstat -r 2>/dev/null | grep -q "is running"; then
        echo "print_check: the CUPS scheduler did not start within 30 s; it said:" >&2
        cat "$scratch/cupsd.log" >&2
        exit 1
    fi
fi
# cups-pdf takes PostScript; made by poppler's cairo renderer, the fonts keep their letters' codes,
# so that the text can be read back (Ghostscript's PostScript loses them).
if ! lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd \
    -o pdftops-renderer-default=pdftocairo 2>"$scratch/lpadmin.log"; then
    echo "print_check: cannot add the queue $queue (is printer-driver-cups-pdf installed?):" >&2
    cat "$scratch/lpadmin.log" >&2
    exit 1
fi

# cups-pdf writes into the PDF folder of the job's user, or its folder for anonymous jobs.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
folders=("$home/PDF" /var/spool/cups-pdf/ANONYMOUS)

# Prints a job titled after the run and the variable and waits for its file, whose name goes to the
# named variable. A folder cups-pdf has not made yet (the first print on a machine) is no error.
print_and_wait() {
    local -n result=$1
    local title=${run_name}_$1
    shift
    if ! "$printer_program" "$queue" "$title" "$@" >"$scratch/symbols" 2>"$scratch/print.log"; then
        echo "print_check: printing failed:" >&2
        cat "$scratch/print.log" >&2
        exit 1
    fi
    result=""
    for _ in $(seq 600); do
        result=$(find "${folders[@]}" -name "*$title*.pdf" 2>/dev/null | head -1 || true)
        # cups-pdf writes the file in place; it is whole once pdfinfo reads it.
        [ -n "$result" ] && pdfinfo "$result" >/dev/null 2>&1 && break
        result=""
        sleep 0.1
    done
    if [ -z "$result" ]; then
        echo "print_check: no PDF titled $title came out of the printer in 60 s; the scheduler's log:" >&2
        tail -20 /var/log/cups/error_log >&2 2>/dev/null || true
        exit 1
    fi
}

status=0
fail() { echo "$*" >&2; status=1; }

print_and_wait table 5
info=$(pdfinfo "$table")
pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
read -r width height < <(awk '/^Page size:/ {print $3, $5}' <<<"$info")
echo "table: $pages page(s), ${width} x ${height} pt"
[ "$pages" = 1 ] || fail "the table took $pages pages, not one"
# Landscape: the table, wider than high, runs along the paper's long side, whether the page box is
# turned or the printer turned the picture on portrait paper.
pdftoppm -r 20 -gray "$table" "$scratch/page" 2>/dev/null
python3 - "$scratch"/page*.pgm <<'PYTHON' || fail "the table is not printed landscape"
import sys
data = open(sys.argv[1], "rb").read().split(maxsplit=4)
columns, rows, pixels = int(data[1]), int(data[2]), data[4]
inked = [(i % columns, i // columns) for i, p in enumerate(pixels[: columns * rows]) if p < 128]
xs, ys = [x for x, _ in inked], [y for _, y in inked]
ink_wide = max(xs) - min(xs) > max(ys) - min(ys)
page_wide = columns > rows
sys.exit(0 if ink_wide == page_wide else 1)
PYTHON
words=$(pdftotext -layout "$table" - | tr -s ' \n\t' '\n\n\n')
for symbol in $(cat "$scratch/symbols"); do
    grep -qx "$symbol" <<<"$words" || fail "the symbol $symbol is not on the page as text"
done
grep -q "Плотность" <<<"$words" || fail "the property's caption is not on the page"
fonts=$(pdffonts "$table" | tail -n +3)
[ -n "$fonts" ] || fail "the page has no fonts, so no text"
awk '$(NF-4) != "yes" {exit 1}' <<<"$fonts" || fail "a font is not embedded: $fonts"
rm -f "$table"

print_and_wait element 5 26
pages=$(pdfinfo "$element" | awk '/^Pages:/ {print $2}')
echo "table and element: $pages page(s)"
[ "$pages" = 3 ] || fail "the table, the element and its atom took $pages pages, not three"
pdftotext -f 2 -l 2 "$element" - 2>/dev/null | grep -q "Ferrum" || fail "the element's sheet is not on page 2"
pdftotext -f 3 -l 3 "$element" - 2>/dev/null | grep -q "\[Ar\] 3d⁶ 4s²" || fail "the atom's structure is not on page 3"
rm -f "$element"
exit "$status"
