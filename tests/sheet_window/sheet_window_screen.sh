#!/usr/bin/env bash
# The worksheet window as a teacher meets it: kalvenor-sheet started with no arguments, as the
# menu starts it, on a private X server (run inside tests/support/in_xvfb.sh). Checks the window's caption and
# class, keeps a screenshot of it, saves a PDF with Ctrl+S through the save dialog and reads the
# sheet's text back from it, then copies the sheet as text with Alt+C and reads the X clipboard
# as another program would.
#
#     sheet_window_screen.sh PROGRAM WORK-DIR [SCREENSHOT-DIR]
set -euo pipefail
export LC_ALL=C.UTF-8

program=$1 work=$2 shots=${3:-$2}
caption='２次方程式のプリント'

fail() {
    echo "FAIL: $*" >&2
    [[ -s ${log:-} ]] && { echo "--- program output:" >&2; cat "$log" >&2; }
    exit 1
}

rm -rf "$work"
mkdir -p "$work/home" "$work/runtime" "$shots"
chmod 700 "$work/runtime"
log=$work/program.log
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb

"$program" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1) || true
[[ -n $window ]] || fail "no window appeared within 20 s"
[[ $(xdotool getwindowname "$window") == "$caption" ]] ||
    fail "caption is '$(xdotool getwindowname "$window")', not '$caption'"
xprop -id "$window" WM_CLASS | grep -q '"kalvenor-sheet"' || fail "window class: $(xprop -id "$window" WM_CLASS)"

# The preview paints once the window is shown; give the server a moment to show it.
sleep 1
import -window root "$shots/sheet-window.png"
echo "screenshot: $shots/sheet-window.png"

pdf=$work/sheet.pdf
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+s
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name 'PDFに保存' | head -1) || true
[[ -n $dialog ]] || fail "Ctrl+S opened no save dialog"
import -window root "$shots/save-dialog.png"
# The file name field has the focus and holds the suggested name, selected.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$pdf"
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
    [[ -s $pdf ]] && break
    sleep 0.1
done
[[ -s $pdf ]] || fail "no PDF at $pdf after the save dialog"

text=$(pdftotext "$pdf" -)
for expected in '２次方程式' '次の２次方程式を解きなさい。' '解答' 'No. '; do
    grep -qF "$expected" <<<"$text" || fail "the saved PDF lacks '$expected'"
done
kill -0 "$pid" || fail "the program ended after saving"
echo "saved and read back: $pdf"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+c
copied=
for _ in $(seq 50); do
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [[ -n $copied ]] && break
    sleep 0.1
done
number=$(grep -o 'No\. [0-9]\{6\}' <<<"$text" | head -1)
[[ $(head -1 <<<"$copied") == "２次方程式　練習プリント　$number" ]] ||
    fail "the clipboard starts '$(head -1 <<<"$copied")', not the title with $number"
grep -qx '解答' <<<"$copied" || fail "the copied text has no answer heading"
[[ $(grep -c '^(20) ' <<<"$copied") == 2 ]] || fail "the copied text lacks problem and answer (20)"
echo "copied text read from the X clipboard"
