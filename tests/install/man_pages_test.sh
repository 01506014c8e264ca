# Each installed man page names its program and holds every option that the installed program's
# --help names, read now; ppftool's page also every option of each command's own --help.
# usage: man_pages_test.sh BUILD_DIR TEST_DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"

# The words of a help text that are options: those starting with a dash after a blank or a bracket.
options_of() { grep -oE '(^|[[ ])--?[a-zA-Z][a-zA-Z0-9-]*' | sed 's/^[[ ]//' | sort -u; }
# A man page as text: roff's escaped dashes and font changes taken out.
page_text() { zcat "$prefix/share/man/man1/$1.1.gz" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g'; }

check_page() {
  local program=$1 help=$2 page option
  page=$(page_text "$program") || { fail "no man page for $program"; return; }
  grep -q "^$program - " <<<"$page" || fail "the man page of $program does not name it"
  local count=0
  while read -r option; do
    count=$((count + 1))
    grep -qE -- "(^|[^a-zA-Z0-9-])$option([^a-zA-Z0-9-]|\$)" <<<"$page" ||
      fail "the man page of $program lacks $option"
  done < <(options_of <<<"$help")
  ((count > 0)) || fail "the --help of $program names no option"
}

for program in maskedit maskedit-replay; do
  check_page "$program" "$($program --help)"
done
help=$(ppftool --help)
commands=$(awk '/^[Cc]ommands:/ { listed = 1; next } listed && NF == 0 { exit } listed { print $1 }' \
  <<<"$help")
[[ -n $commands ]] || fail "ppftool --help lists no commands"
for command in $commands; do
  help+=$'\n'$(ppftool "$command" --help)
  grep -qi "^usage: ppftool $command " <<<"$(page_text ppftool)" ||
    fail "the man page of ppftool lacks the usage of $command"
done
check_page ppftool "$help"
finish
