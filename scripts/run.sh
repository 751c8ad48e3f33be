#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts Plyscope.
#
# When the settings name no prediction service yet, the stand-in service is
# started on https://127.0.0.1:${PLYSCOPE_STANDIN_PORT:-2000}/Model with a
# self-signed certificate made here, and the settings are pointed at it; it
# stops when Plyscope closes. A service configured by hand is left alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/release"
"$root/scripts/configure.sh" "$build" Release -DPLYSCOPE_BUILD_TESTS=OFF
cmake --build "$build" --target plyscope plyscope-cli plyscope-predict-standin
bin="$build/bin"

# The settings file Plyscope will read (same lookup order as the program).
if [ -n "${PLYSCOPE_SETTINGS:-}" ]; then
    settings="$PLYSCOPE_SETTINGS"
elif [ -f "$bin/plyscope.ini" ]; then
    settings="$bin/plyscope.ini"
else
    settings="${XDG_CONFIG_HOME:-$HOME/.config}/plyscope/plyscope.ini"
fi
state="${XDG_STATE_HOME:-$HOME/.local/state}/plyscope/standin"
port="${PLYSCOPE_STANDIN_PORT:-2000}"

# ini_get SECTION KEY: the value in the settings file, or nothing.
ini_get() {
    [ -f "$settings" ] || return 0
    awk -F= -v section="[$1]" -v key="$2" '
        /^\[/ { inside = ($0 == section); next }
        inside && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$settings"
}

# Replaces the [prediction_service] keys we set, keeping everything else.
write_service_settings() {
    mkdir -p "$(dirname "$settings")"
    [ -f "$settings" ] || install -m 600 /dev/null "$settings"
    local tmp
    tmp="$(mktemp "$settings.XXXXXX")"
    awk -v url="https://127.0.0.1:$port/Model" -v ca="$state/cert.pem" '
        function keys() {
            print "url=" url; print "path=/v1/predict"; print "type=UAT"; print "ca_file=" ca
            done = 1
        }
        /^\[/ { inside = ($0 == "[prediction_service]"); print; if (inside) keys(); next }
        inside && /^(url|path|type|ca_file)=/ { next }
        { print }
        END { if (!done) { print ""; print "[prediction_service]"; keys() } }' \
        "$settings" > "$tmp"
    chmod 600 "$tmp"
    mv "$tmp" "$settings"
}

start_standin() {
    mkdir -p "$state"
    chmod 700 "$state"
    if [ ! -s "$state/cert.pem" ] || [ ! -s "$state/key.pem" ]; then
        openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 825 \
            -subj "/CN=Plyscope stand-in prediction service" \
            -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" \
            -keyout "$state/key.pem" -out "$state/cert.pem" 2>/dev/null
        chmod 600 "$state/key.pem"
    fi
    "$bin/plyscope-predict-standin" --cert "$state/cert.pem" --key "$state/key.pem" \
        --host 127.0.0.1 --port "$port" > "$state/standin.log" 2>&1 &
    standin_pid=$!
    for _ in $(seq 50); do
        if grep -q '^Listening on ' "$state/standin.log"; then
            echo "Stand-in prediction service: $(head -n1 "$state/standin.log" | cut -d' ' -f3)"
            return 0
        fi
        if ! kill -0 "$standin_pid" 2>/dev/null; then
            echo "warning: the stand-in prediction service did not start:" \
                "$(cat "$state/standin.log")" >&2
            standin_pid=""
            return 0
        fi
        sleep 0.2
    done
}

standin_pid=""
url="$(ini_get prediction_service url)"
if [ -z "$url" ]; then
    write_service_settings
    echo "Prediction service settings written to $settings"
    start_standin
elif [ "$(ini_get prediction_service ca_file)" = "$state/cert.pem" ]; then
    start_standin # the stand-in this script set up before
fi

# The window icon and the help page are looked up beside the executable.
cd "$bin"
if [ -z "$standin_pid" ]; then
    exec ./plyscope "$@"
fi
trap 'kill "$standin_pid" 2>/dev/null || true; wait "$standin_pid" 2>/dev/null || true' EXIT
./plyscope "$@"
