# The installed bash completions, loaded as bash-completion loads them, offer each program's
# commands, options and option values, and mask files where masks go.
# usage: completions_test.sh BUILD_DIR TEST_DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"
source /usr/share/bash-completion/bash_completion
set +u  # bash-completion's functions read unset variables
for program in maskedit maskedit-replay ppftool; do
  source "$prefix/share/bash-completion/completions/$program"
done

mkdir work
cd work
touch a.ppf b.ppf notes.txt
mkdir masks

# What completing the end of LINE offers, sorted, one line.
offers() {
  local line=$1
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  local function
  function=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
  "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' '
}

while IFS='|' read -r line expected; do
  [[ -z $line || $line == '#'* ]] && continue
  found=$(offers "$line")
  [[ $found == "$expected" ]] || fail "'$line' offers '$found', not '$expected'"
done <<'EOF_CASES'
# line|offers
maskedit |a.ppf b.ppf masks
maskedit --r|--record --recover --reference --reference-dim
maskedit --reference |a.ppf b.ppf masks notes.txt
maskedit --reference-dim |
maskedit --h|--help
maskedit --v|--version
maskedit --record |a.ppf b.ppf masks notes.txt
maskedit a.ppf --r|--record --recover --reference --reference-dim
maskedit-replay --h|--help
maskedit-replay --v|--version
maskedit-replay |a.ppf b.ppf masks notes.txt
maskedit-replay notes.txt |a.ppf b.ppf masks
maskedit-replay notes.txt a.ppf |
maskedit-replay --reference notes.txt |a.ppf b.ppf masks notes.txt
maskedit-replay --reference-dim 30 notes.txt |a.ppf b.ppf masks
maskedit-replay --rec|--recover --recovery-dir
maskedit-replay --recovery-dir |masks
maskedit-replay --recovery-dir masks |a.ppf b.ppf masks notes.txt
maskedit-replay --recovery-dir masks notes.txt |a.ppf b.ppf masks
ppftool e|export
ppftool i|info
ppftool --h|--help
ppftool info |a.ppf b.ppf masks
ppftool info --j|--jobs --json
ppftool info --json |a.ppf b.ppf masks
ppftool check a.ppf |a.ppf b.ppf masks
ppftool export --to |c csv json pas png
ppftool export --to=cs|csv
ppftool export --to c -o |masks
ppftool export --t|--to
ppftool export --n|--name
ppftool render --s|--scale
ppftool render --t|--true-size
ppftool render --scale |
ppftool render --reference |a.ppf b.ppf masks notes.txt
ppftool new -o |a.ppf b.ppf masks
ppftool new --from-csv |a.ppf b.ppf masks notes.txt
ppftool new --s|--size
ppftool new --r|--raster
ppftool new --f|--from-csv --from-png
ppftool new --from-png |a.ppf b.ppf masks notes.txt
EOF_CASES

# Exactly the commands and --help are offered first, and after a command exactly the options its
# own --help names, whatever they are today.
help=$(ppftool --help)
commands=$(awk '/^[Cc]ommands:/ { listed = 1; next } listed && NF == 0 { exit } listed { print $1 }' \
  <<<"$help" | LC_ALL=C sort | paste -sd' ')
found=$(offers "ppftool ")
[[ $found == "--help --version $commands" ]] ||
  fail "'ppftool ' offers '$found', not --help, --version and '$commands'"
for command in $commands; do
  expected=$(ppftool "$command" --help | grep -oE '(^|[[ ])--?[a-zA-Z][a-zA-Z0-9-]*' |
    sed 's/^[[ ]//' | LC_ALL=C sort -u | grep '^--' | paste -sd' ')
  found=$(offers "ppftool $command --")
  [[ -n $expected && $found == "$expected" ]] ||
    fail "'ppftool $command --' offers '$found', not '$expected'"
done
finish
