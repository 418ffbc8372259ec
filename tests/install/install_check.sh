#!/usr/bin/env bash
# One step of the installed-game checks:
#   install_check.sh STEP BUILD_DIR SOURCE_DIR SCRATCH VERSION
# "tree" installs into SCRATCH and moves the prefix elsewhere; the other steps use that
# moved prefix.
set -euo pipefail

step="$1" build="$2" source="$3" scratch="$4" version="$5"
moved="$scratch/moved"
chapter_count=$(find "$source/assets/content" -maxdepth 1 -name '*.json' | wc -l)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a command with the build folder and the source tree hidden behind empty folders, so
# an installed program that still reached into either fails. Where mount namespaces are not
# allowed the command runs as it is and the path checks below must do.
unreachable() {
  mkdir -p "$scratch/probe"
  if unshare -m --propagation private sh -c 'mount -t tmpfs tmpfs "$0"' "$scratch/probe" \
    2>/dev/null; then
    # The build folder first: it may lie inside the source tree.
    unshare -m --propagation private sh -c \
      'mount -t tmpfs tmpfs "$0" && mount -t tmpfs tmpfs "$1" && shift && exec "$@"' \
      "$build" "$source" "$@"
  else
    "$@"
  fi
}

expect_files() {
  local root="$1"
  shift
  local f
  for f in "$@"; do
    [ -e "$root/$f" ] || fail "$f is missing under $root"
  done
}

# Every path an installation holds, relative to its prefix.
installed_paths() {
  (cd "$1" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\./||' | sort)
}

case "$step" in
tree)
  rm -rf "$scratch"
  mkdir -p "$scratch"
  # A staged install under DESTDIR: whatever lands outside DESTDIR/opt/lumenquill was
  # installed outside the prefix.
  DESTDIR="$scratch/root" "${LQ_CMAKE:-cmake}" --install "$build" --prefix /opt/lumenquill >"$scratch/install.log"
  strays=$(cd "$scratch/root" && find . -mindepth 1 -not -path ./opt -not -path './opt/lumenquill*')
  [ -z "$strays" ] || fail "installed outside the prefix: $strays"
  mv "$scratch/root/opt/lumenquill" "$moved"
  rm -rf "$scratch/root"
  expect_files "$moved" bin/lumenquill bin/lumenquill-tool \
    share/lumenquill/fonts/DejaVuSans.ttf share/lumenquill/fonts/DejaVuSans-Bold.ttf \
    share/lumenquill/fonts/EBGaramond12-Regular.otf share/lumenquill/fonts/EBGaramond12-Bold.otf \
    share/lumenquill/fonts/OpenDyslexic-Regular.otf share/lumenquill/fonts/OpenDyslexic-Bold.otf \
    share/applications/org.lumenquill.Lumenquill.desktop \
    share/metainfo/org.lumenquill.Lumenquill.metainfo.xml \
    share/icons/hicolor/scalable/apps/lumenquill.svg \
    share/man/man6/lumenquill.6.gz share/man/man1/lumenquill-tool.1.gz \
    share/doc/lumenquill/copyright share/doc/lumenquill/changelog.gz
  for size in 48 64 128 256; do
    png="$moved/share/icons/hicolor/${size}x${size}/apps/lumenquill.png"
    [ -f "$png" ] || fail "no ${size} px icon"
    # The PNG header names the picture's size: width and height, 4 bytes each.
    got=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    [ "$got" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "the ${size} px icon measures: $got"
  done
  chapters=$(cd "$source/assets/content" && ls ./*.json | sort)
  shipped=$(cd "$moved/share/lumenquill/content" && ls ./*.json | sort)
  [ "$chapters" = "$shipped" ] || fail "the installed chapters differ from assets/content"
  chapters=$(cd "$source/assets/content/es" && ls ./*.json | sort)
  shipped=$(cd "$moved/share/lumenquill/content/es" && ls ./*.json | sort)
  [ "$chapters" = "$shipped" ] || fail "the installed Spanish chapters differ from assets/content/es"
  ;;

runs)
  out="$scratch/runs"
  rm -rf "$out"
  mkdir -p "$out"
  [ "$(unreachable "$moved/bin/lumenquill" --version)" = "lumenquill $version" ] ||
    fail "lumenquill --version does not say $version"
  [ "$(unreachable "$moved/bin/lumenquill-tool" --version)" = "lumenquill-tool $version" ] ||
    fail "lumenquill-tool --version does not say $version"

  unreachable "$moved/bin/lumenquill-tool" content check >"$out/check.txt" ||
    fail "content check failed: $(cat "$out/check.txt")"
  grep -q "^content check: $moved/share/lumenquill/content: $chapter_count chapters" "$out/check.txt" ||
    fail "content check did not check the installed chapters: $(cat "$out/check.txt")"

  # In the sanitizer build, the GL driver SDL loads leaves allocations LeakSanitizer cannot
  # attribute; the game's own code is leak-checked elsewhere.
  unreachable env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS=detect_leaks=0 \
    "$moved/bin/lumenquill" --verbose \
    --data-dir "$out/data" --screenshot "$out/title.png" --frames 5 2>"$out/game.log" ||
    fail "the installed game failed: $(cat "$out/game.log")"
  grep -q "levels from $moved/share/lumenquill/content" "$out/game.log" ||
    fail "the game did not play the installed chapters: $(cat "$out/game.log")"
  [ "$(head -c 4 "$out/title.png" | od -An -c | tr -d ' ')" = "211PNG" ] ||
    fail "no PNG was written"
  [ -s "$out/data/prefs.db" ] || fail "no progress was saved in --data-dir"
  ;;

desktop_entry)
  entry="$moved/share/applications/org.lumenquill.Lumenquill.desktop"
  metainfo="$moved/share/metainfo/org.lumenquill.Lumenquill.metainfo.xml"
  desktop-file-validate "$entry"
  appstreamcli validate --no-net "$metainfo"
  # The licences: the code's in the metadata, and the text's status beside them.
  grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metadata's licence"
  grep -q "letters patent" "$metainfo" || fail "the metadata does not give the text's status"
  copyright="$moved/share/doc/lumenquill/copyright"
  for part in "License: Expat" "License: bitstream-vera" "letters patent"; do
    grep -q "$part" "$copyright" || fail "the copyright file lacks: $part"
  done
  value() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(value Categories)" = "Game;LogicGame;" ] || fail "Categories: $(value Categories)"
  [ "$(value Exec)" = lumenquill ] || fail "Exec: $(value Exec)"
  # The window's class and title, as the game sets them.
  grep -q "kWindowClass = \"$(value StartupWMClass)\"" "$source/src/backends/sdl/sdl_window.h" ||
    fail "StartupWMClass $(value StartupWMClass) is not the window's class"
  grep -q "title = \"$(value Name)\"" "$source/src/backends/sdl/sdl_window.h" ||
    fail "the window's title is not $(value Name)"
  icon="$(value Icon)"
  for size in 48x48 64x64 128x128 256x256; do
    [ -f "$moved/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon named $icon"
  done
  [ -f "$moved/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no SVG icon named $icon"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
  [ "$(grep -c '<caption>' "$metainfo")" = "$(grep -c '<screenshot[ >]' "$metainfo")" ] ||
    fail "a screenshot lacks its caption"
  ;;

manual_pages)
  # The options each manual page describes are exactly those the program's --help lists.
  options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
  for prog in lumenquill:6 lumenquill-tool:1; do
    name="${prog%:*}" section="${prog#*:}"
    page="$moved/share/man/man$section/$name.$section.gz"
    help_options=$("$moved/bin/$name" --help | options)
    page_text=$(zcat "$page" | sed 's/\\-/-/g; s/\\f[BIRP]//g')
    page_options=$(options <<<"$page_text")
    [ "$help_options" = "$page_options" ] ||
      fail "$name: --help and packaging/man/$name.$section.in differ (< only in --help, > only in the page): $(diff <(echo "$help_options") \
        <(echo "$page_options") || true)"
    grep -q "^.TH [A-Z\\-]* $section .* \"lumenquill $version\"" <(zcat "$page") ||
      fail "$name's page does not name version $version"
  done
  # Every command of the tool has its entry.
  page_text=$(zcat "$moved/share/man/man1/lumenquill-tool.1.gz" |
    sed 's/\\-/-/g; s/\\f[BIRP]//g; s/"//g' | tr -s ' ')
  commands=$("$moved/bin/lumenquill-tool" --help |
    sed -n 's/^  \(prefs\|reset\|dev\|content\) \([a-zA-Z0-9-]*\).*/\1 \2/p')
  [ -n "$commands" ] || fail "no commands in lumenquill-tool --help"
  while read -r command; do
    grep -q "$command" <<<"$page_text" || fail "lumenquill-tool's page lacks \"$command\""
  done <<<"$commands"
  ;;

package)
  out="$scratch/package"
  rm -rf "$out"
  mkdir -p "$out"
  (cd "$build" && "${LQ_CPACK:-cpack}" -B "$out" >"$out/cpack.log" 2>&1) || fail "cpack failed: $(cat "$out/cpack.log")"
  deb=$(ls "$out"/lumenquill_"$version"_*.deb)
  # The package holds what the install target installs, under /usr.
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$out/deb.txt"
  installed_paths "$moved" >"$out/install.txt"
  diff -u "$out/install.txt" "$out/deb.txt" || fail "the .deb's files differ from the install"
  depends=$(dpkg-deb -f "$deb" Depends)
  # Text is drawn with FreeType alone: no shaping library comes along.
  for lib in libsdl2-ttf libharfbuzz; do
    grep -q "$lib" <<<"$depends" && fail "Depends names $lib: $depends"
  done
  dpkg-deb -x "$deb" "$out/root"
  # Every shared library a packaged program loads comes from a package Depends names (the
  # libraries linked into a program need none).
  grep -q libsdl2 <<<"$depends" || fail "Depends lacks libsdl2: $depends"
  multiarch=$(gcc -print-multiarch)
  for program in "$out/root/usr/bin/lumenquill" "$out/root/usr/bin/lumenquill-tool"; do
    for soname in $(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
      owner=$(dpkg -S "*/$multiarch/$soname" 2>/dev/null | head -1 | cut -d: -f1)
      [ -n "$owner" ] || fail "no package holds $soname, which $(basename "$program") loads"
      grep -q "$owner" <<<"$depends" ||
        fail "Depends lacks $owner ($soname, loaded by $(basename "$program")): $depends"
    done
  done
  # The package's tree runs on its own.
  unreachable "$out/root/usr/bin/lumenquill-tool" content check >"$out/check.txt" ||
    fail "the packaged content check failed: $(cat "$out/check.txt")"
  grep -q "^content check: $out/root/usr/share/lumenquill/content: $chapter_count chapters" "$out/check.txt" ||
    fail "the package's tool did not check its own chapters: $(cat "$out/check.txt")"
  ;;

*)
  fail "unknown step $step"
  ;;
esac
