#!/usr/bin/env bash
# cpack -G DEB: vrt5810_<version>_<arch>.deb holds the programs, their data
# and the cable rule, depends on the libraries the programs link, reloads the
# udev rules after installing, and lintian finds no error in it.
set -euo pipefail
build=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >cpack.log) || { cat "$out/cpack.log"; exit 1; }
deb=$out/vrt5810_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { echo "no $deb:"; ls "$out"; exit 1; }
fail=0
problem() { echo "$*"; fail=1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/vrt5810 ./usr/bin/vrt5810-cli ./usr/bin/vrt5810-sim \
         ./usr/share/vrt5810/dec.tbl ./usr/share/vrt5810/help/en/index.html \
         ./usr/share/applications/vrt5810.desktop ./usr/share/metainfo/org.vrt5810.vrt5810.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/vrt5810.png ./usr/share/icons/hicolor/scalable/apps/vrt5810.svg \
         ./usr/share/man/man1/vrt5810-cli.1.gz ./usr/share/bash-completion/completions/vrt5810-cli \
         ./usr/lib/udev/rules.d/60-vrt5810-cable.rules ./usr/share/doc/vrt5810/copyright; do
    grep -qxF "$f" <<<"$files" || problem "the package lacks $f"
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libqt6serialport6 libfmt9; do
    [[ $depends == *"$library"* ]] || problem "Depends lacks $library: $depends"
done
dpkg-deb -e "$deb" "$out/control"
[[ -x $out/control/postinst ]] && grep -q 'udevadm control --reload-rules' "$out/control/postinst" ||
    problem "postinst does not reload the udev rules"

errors=$(lintian --no-tag-display-limit "$deb" 2>&1 | grep '^E:' || true)
[[ -z $errors ]] || problem "lintian: $errors"
exit $fail
