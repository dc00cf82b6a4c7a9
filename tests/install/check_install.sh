#!/usr/bin/env bash
# Installs the build under /usr in a temporary DESTDIR, as the Debian package lays it out,
# and checks that the installed program works from there without a display: its help, a copy
# of the installed demo that the installed program accepts, a second copy refused without
# touching the first, and a valid desktop entry. The program run from the build folder takes
# the demo of the source tree instead.
# usage: check_install.sh BUILD_DIR SOURCE_DIR man-pages|no-man-pages
set -euo pipefail
build="$1"
source="$2"
man_pages="$3"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
root="$tmp/root"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
headless() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"
}

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

installed=(
  usr/bin/tessel
  usr/bin/tessel-devsim
  usr/share/applications/tessel.desktop
  usr/share/icons/hicolor/scalable/apps/tessel.svg
  usr/share/doc/tessel/README.md
  usr/share/tessel/demo/ConfigFile/ConfigXML/ModelXml.xml
)
[ "$man_pages" = man-pages ] && installed+=(usr/share/man/man1/tessel.1.gz usr/share/man/man1/tessel-devsim.1.gz)
for file in "${installed[@]}"; do
  [ -f "$root/$file" ] || fail "not installed: /$file"
done
if [ "$man_pages" = man-pages ] && [ -f "$root/usr/share/man/man1/tessel.1.gz" ]; then
  zcat "$root/usr/share/man/man1/tessel.1.gz" | grep -q 'demo\\-copy' || fail "the man page of tessel lacks --demo-copy"
fi

tessel="$root/usr/bin/tessel"
if help="$(headless "$tessel" --help 2>&1)"; then
  for option in --check-config --demo-copy --start --meter-test --udp-console --fast-replies; do
    grep -q -- "$option" <<<"$help" || fail "tessel --help does not list $option"
  done
else
  fail "tessel --help fails without a display: $help"
fi

demo="$tmp/demo"
if copied="$(headless "$tessel" --demo-copy "$demo" 2>&1)"; then
  grep -qF "$root/usr/share/tessel/demo/ConfigFile" <<<"$copied" || fail "not copied from the installed demo: $copied"
  # The demo binds pages of every family; until this build has them all, the only problems
  # its check may report are the pages it lacks, and every file must read.
  (cd "$demo" && headless "$tessel" --check-config >"$tmp/check.txt" 2>&1) || true
  if grep -q "NOT READ" "$tmp/check.txt" ||
     grep -E '^  - ' "$tmp/check.txt" | grep -vq 'selects no page$'; then
    fail "the installed program rejects the copy of the installed demo:
$(cat "$tmp/check.txt")"
  fi
else
  fail "tessel --demo-copy fails: $copied"
fi

entry="$demo/ConfigFile/ConfigXML/LocalEntry.xml"
echo "edited by the technician" >"$entry"
if headless "$tessel" --demo-copy "$demo" >"$tmp/out.txt" 2>"$tmp/err.txt"; then
  fail "a second --demo-copy into the same folder succeeded"
fi
grep -q "ConfigFile already exists" "$tmp/err.txt" || fail "a refused copy says: $(cat "$tmp/err.txt")"
[ "$(cat "$entry")" = "edited by the technician" ] || fail "a refused copy changed the existing ConfigFile"

if copied="$(headless "$build/app/tessel" --demo-copy "$tmp/from-build" 2>&1)"; then
  grep -qF "$source/demo/ConfigFile" <<<"$copied" || fail "the build's program did not copy the source tree's demo: $copied"
else
  fail "the build's tessel --demo-copy fails: $copied"
fi

desktop-file-validate "$root/usr/share/applications/tessel.desktop" || fail "the desktop entry does not validate"

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "installed tree: all checks passed"
