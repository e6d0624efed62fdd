#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it: its control fields and dependencies, the
# files it holds (the same as `cmake --install` puts in place, under /usr, owned by root), and
# lintian's verdict where lintian is installed: no error. Its warnings are printed.
#
#   debian_package.sh BUILD_DIR PRIVATE_LIBDIR EXPECTED_FILES VERSION
set -euo pipefail
build=$1
private=$2
expected=$3
version=$4

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (bash scripts/dev.sh test installs it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
package=$work/spinfolio_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { ls "$work"; echo "no $package"; exit 1; }

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = spinfolio ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
# What the program and its libraries link (found by dpkg-shlibdeps), and what they only load.
depends=$(field Depends)
sed -e 's/, /\n/g' <<<"$depends" | sed -e 's/ (.*//' >"$work/depends"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 zlib1g libjpeg62-turbo \
  qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core; do
  grep -qFx "$needed" "$work/depends" || fail "Depends lacks $needed: $depends"
done
# grep without -q reads all its input: under pipefail, a writer cut off by an early exit
# would fail the pipe.
dpkg-deb --info "$package" | grep -w md5sums >/dev/null || fail "no md5sums"

# The files: the installed list under /usr, all owned by root, none writable by others.
sed -e '/^#/d' -e "s|^PRIVATE/|$private/|" -e 's|^|usr/|' "$expected" | sort >"$work/expected"
dpkg-deb --contents "$package" >"$work/contents"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort >"$work/packaged"
diff -u "$work/expected" "$work/packaged" || fail "packaged files differ from the expected list"
awk '$2 != "root/root" || $1 ~ /^.{8}w/ { print }' "$work/contents" >"$work/odd"
[ -s "$work/odd" ] && fail "files not owned by root or writable by others: $(cat "$work/odd")"
grep -q '^-rwxr-xr-x .* \./usr/bin/spinfolio$' "$work/contents" || fail "the program is not executable"

if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$package" >"$work/lintian.log" 2>&1 || true
  grep -v 'running with root privileges' "$work/lintian.log" || true
  grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
else
  echo "lintian is not installed; its checks were skipped"
fi

[ "$failed" -eq 0 ] && echo "Debian package $(basename "$package"): every check passed"
exit "$failed"
