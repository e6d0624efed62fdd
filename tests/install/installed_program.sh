#!/usr/bin/env bash
# Installs the built program into a staging folder (DESTDIR), checks that every file lands where
# the desktop looks for it and passes the desktop's own validators, then starts the installed
# program in a virtual display with a fresh home, without any library path set, ends it with
# SIGTERM and finds its catalog saved by the installed archive library.
#
#   installed_program.sh BUILD_DIR PRIVATE_LIBDIR EXPECTED_FILES
set -euo pipefail
build=$1
private=$2
expected=$3

for tool in xvfb-run xwininfo desktop-file-validate appstreamcli update-mime-database identify \
  xmllint groff python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (bash scripts/dev.sh test installs it)"; exit 1; }
done

session=$(realpath "$(dirname "$0")/../e2e/window_session.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
prefix=$stage/usr
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; exit 1; }

# Every file in its place, and nothing else.
sed -e '/^#/d' -e "s|^PRIVATE/|$private/|" "$expected" | sort >"$work/expected"
(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "installed files differ from the expected list"

# The validators' verdicts.
desktop-file-validate "$prefix/share/applications/spinfolio.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic \
  "$prefix/share/metainfo/org.spinfolio.spinfolio.metainfo.xml" || fail "appstreamcli validate"
grep -q '<launchable type="desktop-id">spinfolio.desktop</launchable>' \
  "$prefix/share/metainfo/org.spinfolio.spinfolio.metainfo.xml" ||
  fail "the metainfo does not launch spinfolio.desktop"
# shared-mime-info compiles the package into its database: the type, its glob and its magic.
mime=$work/mime
cp -r "$prefix/share/mime" "$mime"
XDG_DATA_HOME=$work update-mime-database "$mime" 2>"$work/mime.log" || fail "update-mime-database: $(cat "$work/mime.log")"
[ -s "$work/mime.log" ] && fail "update-mime-database warned: $(cat "$work/mime.log")"
[ -f "$mime/application/x-spinfolio-archive.xml" ] || fail "the MIME type is not in the database"
grep -q ':application/x-spinfolio-archive:\*\.sfa' "$mime/globs2" || fail "no *.sfa glob"
grep -aq 'application/x-spinfolio-archive' "$mime/magic" || fail "no magic rule"
# The icons: each PNG has its size, the SVG is well-formed.
for png in "$prefix"/share/icons/hicolor/*x*/apps/spinfolio.png; do
  side=$(basename "$(dirname "$(dirname "$png")")")
  [ "$(identify -format '%wx%h' "$png")" = "$side" ] || fail "$png is not $side"
done
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/spinfolio.svg" || fail "icon SVG"
# The manual page formats without a warning.
man_warnings=$(zcat "$prefix/share/man/man1/spinfolio.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$man_warnings" ] || fail "the manual page: $man_warnings"
# grep without -q reads all its input: under pipefail, a writer cut off by an early exit
# would fail the pipe.
# No search path of the build folder is left in the installed binaries.
for binary in "$prefix/bin/spinfolio" "$prefix/$private"/*.so; do
  if readelf -d "$binary" | grep -E 'RPATH|RUNPATH' >/dev/null; then fail "$binary keeps a library path"; fi
done

# The installed program, started as a user starts it, in a home of its own, on an archive of two
# discs given on the command line.
root=$work/run
mkdir -p "$root/home" "$root/tmp"
mkdir -m 0700 "$root/run"
unset QT_QPA_PLATFORM LD_LIBRARY_PATH LD_PRELOAD XDG_CONFIG_HOME XDG_DATA_HOME
export HOME=$root/home XDG_RUNTIME_DIR=$root/run TMPDIR=$root/tmp
settings=$HOME/.config/Spinfolio
archive=$HOME/discs.sfa
# archive.py: an archive is one zlib stream of a container: a header (title, 1, member count)
# and each member's name, size and bytes, integers 32-bit little-endian.
cat >"$work/archive.py" <<'PYTHON'
import struct, sys, zlib
def write(path, members):
    body = struct.pack("<16sII", b"Spinfolio", 1, len(members))
    for name, data in members:
        body += struct.pack("<100sI", name.encode(), len(data)) + data
    open(path, "wb").write(zlib.compress(body))
def members(path):
    body = zlib.decompress(open(path, "rb").read())
    count, at, found = struct.unpack_from("<I", body, 20)[0], 24, {}
    for _ in range(count):
        name, size = struct.unpack_from("<100sI", body, at)
        found[name.rstrip(b"\0").decode()] = body[at + 104:at + 104 + size]
        at += 104 + size
    return found
if sys.argv[1] == "write":
    write(sys.argv[2], [("plyty", b"<n>Films</n>\r\n<n>Music</n>\r\n"), ("kat", b""),
                        ("cd0", b"<n>a.avi</n><r>1.00 KB</r>\r\n"), ("cd1", b"<n>b.mp3</n>\r\n")])
else:
    found = members(sys.argv[2])
    print(" ".join(sorted(found)), found.get("plyty", b"").decode())
PYTHON
python3 "$work/archive.py" write "$archive"
inode_before=$(stat -c %i "$archive")

status=0
xvfb-run -e "$root/xvfb.log" -a -s "-screen 0 1024x768x24 -noreset" \
  bash -c 'source "$0" && signal_shown_window "$@"' "$session" TERM \
  "$prefix/bin/spinfolio" "$archive" || status=$?
[ "$status" -eq 0 ] || { cat "$root/xvfb.log"; fail "the installed program ended with $status"; }
grep -q '^Drives=' "$settings/spinfolio.ini" || fail "no settings written at exit"
tr -d '\r' <"$settings/spinfolio.ini" | grep -xF "Archiwa=$archive" >/dev/null ||
  fail "the archive was not remembered"
[ "$(stat -c %i "$archive")" != "$inode_before" ] || fail "the catalog was not packed again"
saved=$(python3 "$work/archive.py" read "$archive") || fail "the saved archive does not read"
[ "$saved" = $'cd0 cd1 kat plyty <n>Films</n>\r\n<n>Music</n>\r' ] ||
  fail "the saved archive lost discs: $saved"
if ls "$TMPDIR" | grep '^spinfoliotemp_' >/dev/null; then fail "the catalog folder was left behind"; fi

[ "$failed" -eq 0 ] && echo "installed program: every check passed"
exit "$failed"
