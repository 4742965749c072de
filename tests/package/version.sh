#!/usr/bin/env bash
# --version of every program gives its name and the one version of the build,
# without a display for the desktop program.
set -euo pipefail
bin=$1 version=$2
fail=0
for program in vrt5810 vrt5810-cli vrt5810-sim; do
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$bin/$program" --version)
    if [[ $got != "$program $version" ]]; then
        echo "$program --version: '$got', expected '$program $version'"
        fail=1
    fi
done
exit $fail
