#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it into a
# temporary folder and checks what it holds and that what it installs runs.
# Usage: test_package.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
check() { # check DESCRIPTION COMMAND...
    local what=$1; shift
    if ! "$@"; then
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/out/plyscope_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/plyscope ./usr/bin/plyscope-cli ./usr/bin/plyscope-predict-standin \
            ./usr/share/plyscope/快捷鍵說明.html ./usr/share/plyscope/favicon.ico \
            ./usr/share/applications/plyscope.desktop \
            ./usr/share/icons/hicolor/256x256/apps/plyscope.png \
            ./usr/share/mime/packages/plyscope.xml \
            ./usr/share/bash-completion/completions/plyscope-cli; do
    check "the package holds $path" grep -qxF "$path" <<<"$contents"
done
check "nothing outside /usr" bash -c '! grep -v "^\./usr/\|^\./$" <<<"$1"' _ "$contents"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libopencv-core libxlsxwriter libcurl4 libtiff \
           tesseract-ocr-eng; do
    check "Depends names $lib" grep -q "$lib" <<<"$depends"
done

dpkg -x "$deb" "$tmp/root"
usr="$tmp/root/usr"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache"
mkdir -p "$HOME"

# The command-line companion runs and explains itself.
check "plyscope-cli --help" bash -c '"$1" --help | grep -q "^Usage: plyscope-cli"' _ "$usr/bin/plyscope-cli"
check "plyscope-cli stitch --help" \
    bash -c '"$1" stitch --help | grep -q "^Usage: plyscope-cli stitch"' _ "$usr/bin/plyscope-cli"

# Its bash completion offers commands, option values and files by extension.
mkdir -p "$tmp/files/sub" && touch "$tmp/files/"{a.jpg,b.TIF,c.pkg,d.xlsx,e.txt}
complete_line() { # the completions of the words given, the last one being completed
    (
        cd "$tmp/files"
        source "$usr/share/bash-completion/completions/plyscope-cli"
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _plyscope_cli 2>/dev/null
        printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
    )
}
expect_completion() { # expect_completion "EXPECTED" WORDS...
    local want=$1; shift
    local got
    got=$(complete_line "$@")
    check "completing '$*': want '$want', got '$got'" test "$got" = "$want"
}
expect_completion "stitch " plyscope-cli st
expect_completion "--help list pack unpack " plyscope-cli pkg ""
expect_completion "a.jpg b.TIF sub " plyscope-cli stitch -o x.tif ""
expect_completion "c.pkg sub " plyscope-cli --settings s.ini pkg list ""
expect_completion "d.xlsx sub " plyscope-cli report dir -o ""
expect_completion "column line raster " plyscope-cli stitch --layout ""
expect_completion "area,perimeter area,picture " plyscope-cli report --columns area,p

# The desktop entry starts a program of the package and shows its icon.
desktop="$usr/share/applications/plyscope.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
check "the desktop entry runs a program of the package" test -x "$usr/bin/$exec_name"
check "the desktop entry's icon is installed" \
    test -f "$usr/share/icons/hicolor/256x256/apps/$icon_name.png"
check "the MIME type names *.pkg" grep -q 'glob pattern="\*.pkg"' "$usr/share/mime/packages/plyscope.xml"
check "the desktop entry takes the project type" grep -q "^MimeType=application/x-plyscope-project;" "$desktop"

# The window starts from the unpacked files and keeps running until stopped.
QT_QPA_PLATFORM=offscreen "$usr/bin/plyscope" > "$tmp/window.log" 2>&1 &
window=$!
sleep 4
if kill -0 "$window" 2>/dev/null; then
    kill "$window"
    wait "$window" 2>/dev/null || true
else
    wait "$window" || true
    cat "$tmp/window.log"
    check "the window keeps running" false
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all package checks passed"
