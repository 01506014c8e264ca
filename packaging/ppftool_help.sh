#!/bin/sh
# Prints ppftool's help for its man page: the general text, then each command's own, so that the
# page tells every option. Run as "ppftool_help.sh PPFTOOL --help"; any other option is passed on.
set -eu
ppftool=$1
shift
if [ "$*" != --help ]; then
  exec "$ppftool" "$@"
fi
"$ppftool" --help
for command in $("$ppftool" --help | awk '/^[Cc]ommands:/ { listed = 1; next }
    listed && NF == 0 { exit } listed { print $1 }'); do
  echo
  "$ppftool" "$command" --help
done
