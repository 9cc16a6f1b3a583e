#!/usr/bin/env bash
# CI: Linux desktop integration and the Debian package.
#
# Reuses the finished build (default: build-test): installs it into a staging
# folder, checks that exactly the expected files land there, validates the
# desktop entry and the AppStream metadata, then builds the .deb with CPack and
# checks its control fields and contents.
#
# Usage: desktop.sh <repo root> [build folder]
set -euo pipefail
root="$(cd "$1" && pwd)"
build="$(cd "${2:-$root/build-test}" && pwd)"

app_id=org.korvell.Palvenor
package=palvenor

fail() {
    echo "desktop: $*" >&2
    exit 1
}

# The package is built from the Qt 5 build: Qt 5.15 is what Debian 12 users have.
major="$(sed -n 's/^PALVENOR_QT_MAJOR:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
[ "$major" = 5 ] || fail "$build is not a Qt 5 build (PALVENOR_QT_MAJOR is '$major'); the package stays on Qt 5"
[ -f "$build/CPackConfig.cmake" ] || fail "$build has no CPackConfig.cmake; configure and build it first"
buildinfo="$build/src/core/buildinfo.h"
[ -f "$buildinfo" ] || fail "$buildinfo is missing"

# The values the About box shows, so the files below can be held against them.
define() {
    sed -n "s/^#define $1 \"\(.*\)\"\$/\1/p" "$buildinfo"
}
version="$(define PALVENOR_VERSION)"
notice="$(define PALVENOR_NOTICE)"
homepage="$(define PALVENOR_HOMEPAGE)"
if [ -z "$version" ] || [ -z "$notice" ] || [ -z "$homepage" ]; then
    fail "cannot read version, notice and homepage from $buildinfo"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

expected="$work/expected"
{
    echo "usr/bin/$package"
    echo "usr/bin/$package-report"
    echo "usr/share/applications/$app_id.desktop"
    echo "usr/share/doc/$package/changelog.gz"
    echo "usr/share/doc/$package/copyright"
    echo "usr/share/man/man1/$package.1.gz"
    echo "usr/share/man/man1/$package-report.1.gz"
    for size in 16 24 32 48 64 96 128 256; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    echo "usr/share/metainfo/$app_id.metainfo.xml"
} | LC_ALL=C sort >"$expected"

# Compares a list of installed files with the expected one; anything more
# (tests, benchmark, tools, static libraries, headers) is an error too.
check_file_list() {
    local what="$1" actual="$2"
    if ! diff -u "$expected" "$actual"; then
        fail "$what does not hold exactly the expected files (- missing, + unexpected)"
    fi
}

echo "-- Install into a staging folder"
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$stage" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$work/installed"
check_file_list "the staged installation" "$work/installed"

for program in "$package" "$package-report"; do
    [ -x "$stage/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
    if readelf -d "$stage/usr/bin/$program" | grep -E 'R(UN)?PATH' | grep -qF -e "$build" -e "$root"; then
        fail "the installed $program still points into the build or source tree"
    fi
done
# The report tool runs where no display is: it must not need the widgets.
if readelf -d "$stage/usr/bin/$package-report" | grep NEEDED | grep -qE 'libQt[56]Widgets'; then
    fail "usr/bin/$package-report needs Qt's widgets"
fi
for size in 16 24 32 48 64 96 128 256; do
    icon="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," \
        || fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
done

for file in "usr/share/man/man1/$package.1.gz" "usr/share/man/man1/$package-report.1.gz" \
            "usr/share/doc/$package/changelog.gz"; do
    gzip -t "$stage/$file" || fail "$file is not a valid gzip file"
done
changelog_version="$(zcat "$stage/usr/share/doc/$package/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
[ "$changelog_version" = "$version" ] || fail "the changelog's latest version is '$changelog_version', not $version"

echo "-- Desktop entry"
desktop="$stage/usr/share/applications/$app_id.desktop"
out="$(desktop-file-validate "$desktop" 2>&1)" || { echo "$out"; fail "desktop-file-validate failed"; }
[ -z "$out" ] || echo "$out"
# Hints are advice; errors and warnings mean a desktop may ignore or misread the entry.
if grep -qE '(error|warning):' <<<"$out"; then
    fail "desktop-file-validate reported errors or warnings"
fi
for line in "Type=Application" "Name=Palvenor" "Icon=$app_id" "Exec=$package" \
            "Categories=Office;" "Terminal=false" "StartupWMClass=Palvenor"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks the line '$line'"
done
grep -q '^Comment=.' "$desktop" || fail "the desktop entry has no Comment"

echo "-- AppStream metadata"
metainfo="$stage/usr/share/metainfo/$app_id.metainfo.xml"
# Fails on errors and warnings; infos and pedantic hints are shown only.
appstreamcli validate --no-net "$metainfo"
# The tree check also finds the desktop entry that the metadata launches.
out="$(appstreamcli validate-tree --no-net "$stage" 2>&1)" || { echo "$out"; fail "appstreamcli validate-tree failed"; }
xml_notice="$(sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' <<<"$notice")"
grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metadata has another component id"
grep -qF "<name>Palvenor</name>" "$metainfo" || fail "the metadata names another program"
grep -qF "<release version=\"$version\" " "$metainfo" || fail "the metadata has no release $version"
grep -qF "<p>$xml_notice</p>" "$metainfo" || fail "the metadata lacks the notice '$notice'"
grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metadata lacks the homepage $homepage"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metadata does not launch $app_id.desktop"

echo "-- Debian package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack failed"; }
shopt -s nullglob
debs=("$work"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] || { cat "$work/cpack.log"; fail "expected one .deb, got ${#debs[@]}"; }
deb="${debs[0]}"
echo "$(basename "$deb"):"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = "$package" ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version is '$(field Version)', not $version"
[ "$(field Homepage)" = "$homepage" ] || fail "package homepage is '$(field Homepage)'"
field Maintainer | grep -qE '^[^<]+ <[^@> ]+@[^> ]+>$' || fail "package maintainer is '$(field Maintainer)'"
for name in Section Description; do
    [ -n "$(field "$name")" ] || fail "package has no $name"
done
# The dependencies come from dpkg-shlibdeps, so they name the Qt libraries.
field Depends | grep -qE '(^|[ ,])libqt5widgets5' || fail "package Depends lacks libqt5widgets5: $(field Depends)"
field Depends | grep -qE '(^|[ ,])libc6' || fail "package Depends lacks libc6: $(field Depends)"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort >"$work/packaged"
check_file_list "the package" "$work/packaged"

dpkg-deb -x "$deb" "$work/extracted"
program="$work/extracted/usr/bin/$package"
file -b "$program" | grep -q ', stripped' || fail "the packaged program is not stripped"
# Stripping must keep the note from which the program reads its version.
note() {
    readelf -x .note.palvenor.version "$1" 2>/dev/null | grep '^ *0x'
}
[ -n "$(note "$program")" ] || fail "the packaged program lost its version note"
[ "$(note "$program")" = "$(note "$build/$package")" ] || fail "the packaged program's version note differs from the build's"
for file in "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml"; do
    cmp -s "$stage/$file" "$work/extracted/$file" || fail "the package's $file differs from the installed one"
done

echo "desktop: all checks passed"
