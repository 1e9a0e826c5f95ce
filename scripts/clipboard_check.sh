#!/usr/bin/env bash
# Copies from the window under Xvfb and reads the X clipboard back with xclip, as another program
# pastes it: the table's picture as image/png and the sheet's text as UTF-8 text, each the same as
# the window holds. Starts and stops Xvfb and the program itself.
# Usage: clipboard_check.sh PATH/TO/copy_to_clipboard
set -euo pipefail
copier=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_display 1920x1080

exec {copied}< <(exec "$copier" 5 26 "$scratch/expected.png" "$scratch/expected.txt" 2>"$scratch/copier.log")
pids+=($!)
if ! read -r -t 30 line <&"$copied" || [ "$line" != copied ]; then
    echo "the window did not copy; it said:" >&2
    cat "$scratch/copier.log" >&2
    exit 1
fi

status=0
targets=$(timeout 10 xclip -o -selection clipboard -t TARGETS)
for target in image/png text/plain UTF8_STRING; do
    grep -qx "$target" <<<"$targets" || { echo "the clipboard offers no $target" >&2; status=1; }
done
timeout 10 xclip -o -selection clipboard -t image/png >"$scratch/pasted.png"
cmp -s "$scratch/expected.png" "$scratch/pasted.png" || { echo "the pasted picture is not the table's" >&2; status=1; }
timeout 10 xclip -o -selection clipboard -t UTF8_STRING >"$scratch/pasted.txt"
cmp -s "$scratch/expected.txt" "$scratch/pasted.txt" || { echo "the pasted text is not the sheet's" >&2; status=1; }
head -3 "$scratch/pasted.txt"
exit "$status"
