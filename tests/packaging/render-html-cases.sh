#!/usr/bin/env bash
# The guide's renderer against small guides: it renders what stays inside the
# guide's folder, and refuses a missing picture and every address that leaves
# it; what it renders passes the check of a guide's page.
#
#   render-html-cases.sh RENDER_HTML CHECK_GUIDE_HTML
set -euo pipefail
render=$1
check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/screenshots"
# A 1 x 1 PNG.
base64 -d >"$work/screenshots/uno.png" <<<'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC'

failures=0
# expect VERDICT BODY: the guide "# Guía" followed by BODY renders (ok) or is refused (refused).
expect() {
  local verdict=$1 body=$2 got
  printf '# Guía\n\n%s\n' "$body" >"$work/guia.md"
  for embed in "" --embed; do
    if "$render" "$work/guia.md" "$work/guia.html" $embed 2>"$work/err"; then got=ok; else got=refused; fi
    if [ "$got" != "$verdict" ]; then
      echo "FAIL: ${embed:-plain}: expected $verdict, got $got for: $body $(cat "$work/err")" >&2
      failures=$((failures + 1))
    elif [ "$got" = ok ] && ! "$check" "$work/guia.html" "$work/guia.md" >/dev/null; then
      echo "FAIL: ${embed:-plain}: the page rendered from this guide fails its check: $body" >&2
      failures=$((failures + 1))
    fi
  done
}

expect ok '![Una captura](screenshots/uno.png)'
expect ok $'| a | b |\n| --: | :-- |\n| 1 | 2 |\n| 3 | 4 |\n\n![Una](screenshots/uno.png)\n\n[arriba](#guía)'
expect refused '![Falta](screenshots/dos.png)'
expect refused '![Fuera](../uno.png)'
expect refused '![Absoluta](/tmp/uno.png)'
expect refused '![En la red](https://example.org/uno.png)'
expect refused '[En la red](https://example.org/)'
expect refused '[Correo](mailto:alguien@example.org)'
expect refused '[Arriba del todo](../README.md)'

# A guide written elsewhere (the browser folder's) takes its pictures from
# the folder --pictures names, and without it finds none.
mkdir "$work/elsewhere"
printf '# Guía\n\n![Una](screenshots/uno.png)\n' >"$work/elsewhere/guia.md"
if ! "$render" "$work/elsewhere/guia.md" "$work/guia.html" --pictures "$work" 2>"$work/err"; then
  echo "FAIL: a guide written elsewhere does not find its pictures through --pictures: $(cat "$work/err")" >&2
  failures=$((failures + 1))
fi
if "$render" "$work/elsewhere/guia.md" "$work/guia.html" 2>/dev/null; then
  echo "FAIL: a guide written elsewhere finds pictures that are not beside it" >&2
  failures=$((failures + 1))
fi

# The check of a page sees a picture gone, and a table missing.
printf '# Guía\n\n| a |\n| - |\n| 1 |\n\n![Una](screenshots/uno.png)\n' >"$work/guia.md"
"$render" "$work/guia.md" "$work/guia.html"
mv "$work/screenshots/uno.png" "$work/uno.png"
if "$check" "$work/guia.html" "$work/guia.md" 2>/dev/null; then
  echo "FAIL: the check passes a page whose picture is gone" >&2
  failures=$((failures + 1))
fi
mv "$work/uno.png" "$work/screenshots/uno.png"
printf '| 2 |\n' >>"$work/guia.md"
if "$check" "$work/guia.html" "$work/guia.md" 2>/dev/null; then
  echo "FAIL: the check passes a page that lacks a table of the guide" >&2
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "-- render-html: every case as expected"
