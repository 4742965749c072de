#!/usr/bin/env bash
# cmake --install into a temporary prefix: every file a desktop, man, bash
# and udev look for is there, the desktop entry and the AppStream metadata
# validate, the manual pages render cleanly and describe every option the
# programs' --help lists, and the bash completion completes.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail=0
problem() { echo "$*"; fail=1; }

for f in bin/vrt5810 bin/vrt5810-cli bin/vrt5810-sim \
         share/vrt5810/dec.tbl share/vrt5810/StartE.jpg share/vrt5810/StartC.jpg \
         share/vrt5810/help/style.css share/vrt5810/help/en/index.html share/vrt5810/help/zh/index.html \
         share/applications/vrt5810.desktop share/metainfo/org.vrt5810.vrt5810.metainfo.xml \
         share/icons/hicolor/scalable/apps/vrt5810.svg \
         share/man/man1/vrt5810.1.gz share/man/man1/vrt5810-cli.1.gz share/man/man1/vrt5810-sim.1.gz \
         share/bash-completion/completions/vrt5810-cli lib/udev/rules.d/60-vrt5810-cable.rules \
         share/doc/vrt5810/copyright share/doc/vrt5810/changelog.gz; do
    [[ -e $prefix/$f ]] || problem "missing: $f"
done
for size in 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vrt5810.png
    file "$icon" | grep -q "PNG image data, $size x $size" || problem "icon $size: $(file "$icon")"
done
extra=$(ls "$prefix/bin" | grep -vxE 'vrt5810|vrt5810-cli|vrt5810-sim' || true)
[[ -z $extra ]] || problem "bin holds more than the programs: $extra"

desktop-file-validate "$prefix/share/applications/vrt5810.desktop" || problem "desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.vrt5810.vrt5810.metainfo.xml" >/dev/null ||
    problem "metainfo does not validate: $(appstreamcli validate --no-net "$prefix/share/metainfo/"*.xml)"

# The long options of a program's --help (and of each subcommand's).
options_of() {
    "$@" --help | sed -n 's/^ \{1,\}\(-[^ ]*\( [^ ]\)\{0,1\}\).*/\1/p' | grep -o -- '--[a-z0-9-]*' | sort -u
}
export PATH="$prefix/bin:$PATH"
for program in vrt5810 vrt5810-cli vrt5810-sim; do
    page=$(zcat "$prefix/share/man/man1/$program.1.gz")
    warnings=$(groff -man -Tutf8 -ww -z <<<"$page" 2>&1)
    [[ -z $warnings ]] || problem "$program.1: $warnings"
    options=$(options_of "$program")
    if [[ $program == vrt5810-cli ]]; then
        commands=$(vrt5810-cli --help | sed -n '/^Subcommands:/,/^$/ s/^ \{1,\}\([a-z][a-z-]*\).*/\1/p')
        [[ -n $commands ]] || problem "vrt5810-cli --help lists no commands"
        for command in $commands; do
            grep -qF ".SS \"$(sed 's/-/\\-/g' <<<"$command")\"" <<<"$page" ||
                problem "$program.1 does not describe the command $command"
            options+=$'\n'$(options_of vrt5810-cli "$command")
        done
    fi
    for option in $(sort -u <<<"$options"); do
        grep -qF -- "$(sed 's/-/\\-/g' <<<"$option")" <<<"$page" ||
            problem "$program.1 does not describe $option (packaging/manpages.txt)"
    done
done

# Bash completion, run as bash runs it, against the installed program.
source "$prefix/share/bash-completion/completions/vrt5810-cli"
completions() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vrt5810_cli 2>/dev/null
    echo " ${COMPREPLY[*]} "
}
# The last word is the one being completed.
while IFS='|' read -r words expected; do
    # shellcheck disable=SC2086
    [[ $(completions $words) == *" $expected "* ]] || problem "completion of '$words' lacks $expected"
done <<'CASES'
vrt5810-cli d|doctor
vrt5810-cli re|read
vrt5810-cli read --p|--port
vrt5810-cli write --port /dev/ttyUSB0 in.dat --v|--verify
vrt5810-cli print in.dat --sections s|scan
vrt5810-cli show in.dat --language z|zh
CASES
exit $fail
