#!/usr/bin/env bash
# Checks a built Debian package: the files a technician needs, the control fields, and that
# the packaged program runs on a copy of the packaged demo.
# usage: check_package.sh tessel_<version>_<arch>.deb
set -euo pipefail
deb="$1"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

contents="$(dpkg-deb --contents "$deb" | awk '{print $6}')"
for path in \
  ./usr/bin/tessel \
  ./usr/bin/tessel-devsim \
  ./usr/share/applications/tessel.desktop \
  ./usr/share/icons/hicolor/scalable/apps/tessel.svg \
  ./usr/share/man/man1/tessel.1.gz \
  ./usr/share/man/man1/tessel-devsim.1.gz \
  ./usr/share/doc/tessel/README.md \
  ./usr/share/tessel/demo/ConfigFile/ConfigXML/ModelXml.xml; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

[ "$(dpkg-deb --field "$deb" Section)" = electronics ] || fail "section: $(dpkg-deb --field "$deb" Section)"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "no dependencies from the shared libraries: $(dpkg-deb --field "$deb" Depends)"
[ -n "$(dpkg-deb --field "$deb" Maintainer)" ] || fail "no maintainer"
[ -n "$(dpkg-deb --field "$deb" Description)" ] || fail "no description"

# The packaged (stripped) program runs and finds the packaged demo.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
dpkg-deb --extract "$deb" "$tmp/root"
tessel="$tmp/root/usr/bin/tessel"
if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tessel" --demo-copy "$tmp/demo" >/dev/null; then
  (cd "$tmp/demo" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tessel" --check-config >/dev/null) ||
    fail "the packaged program rejects the packaged demo"
else
  fail "the packaged program cannot copy the packaged demo"
fi

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "$deb: all checks passed"
