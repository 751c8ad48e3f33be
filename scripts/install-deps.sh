#!/usr/bin/env bash
# Installs the Debian packages Plyscope needs to build, run and test.
# Only packages that are missing are installed, so a second run is quick.
set -euo pipefail

packages=(
    # build
    cmake ninja-build ccache g++ pkg-config
    # libraries
    qt6-base-dev libopencv-dev zlib1g-dev libssl-dev libxlsxwriter-dev
    # prediction service client (HTTPS, 4:4:4 tile JPEG)
    libcurl4-openssl-dev libturbojpeg0-dev
    # large JPEG layers decoded by scanlines (libjpeg-turbo's libjpeg API)
    libjpeg62-turbo-dev
    # stitching: sparse global solve, BigTIFF panoramas
    libeigen3-dev libtiff-dev
    # stand-in prediction service (HTTPS server, OCR, its certificate)
    libcpp-httplib-dev libtesseract-dev tesseract-ocr-eng openssl
    # tests
    libgtest-dev libgmock-dev libbenchmark-dev
    # reading exported workbooks back
    python3-openpyxl
    # the Debian package (CPack: dpkg-shlibdeps and file)
    dpkg-dev file
    # fuzzing (fuzz/run.sh): clang with libFuzzer and the sanitizers
    clang libclang-rt-14-dev
    # running the window without a desktop (screenshots, smoke runs), and
    # the fonts its texts need (CJK labels, the tree's eye symbols)
    xvfb xauth fonts-noto-cjk fonts-noto-color-emoji
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
