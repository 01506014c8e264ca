# The installed desktop entry is valid, starts the installed editor on a file and shows the
# installed icon; the installed MIME entry makes mask files, known by their name or only by their
# PPF* signature, the editor's type, and the editor their default application.
# usage: desktop_entry_test.sh BUILD_DIR TEST_DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"
share=$prefix/share
desktop=$share/applications/maskedit.desktop

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects maskedit.desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Exec) == "maskedit %f" ]] || fail "Exec is '$(entry Exec)'"
[[ -x $prefix/bin/$(entry Exec | cut -d' ' -f1) ]] || fail "Exec names no installed program"
icon=$(entry Icon)
for size in 64 128; do
  [[ -f $share/icons/hicolor/${size}x$size/apps/$icon.png ]] || fail "no $size px icon '$icon'"
done

type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/maskedit.xml")
[[ $(entry MimeType) == "$type;" ]] || fail "MimeType '$(entry MimeType)' is not the type '$type'"

# The system's types too, so that other files get theirs and not ours for want of any.
update-mime-database "$share/mime" >mime.log 2>&1 || fail "update-mime-database fails"
update-desktop-database "$share/applications" || fail "update-desktop-database fails"
export XDG_DATA_DIRS=$share:/usr/share
content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }

write_fixture Mask.ppf
cp Mask.ppf mask-without-extension
printf 'PPFX\x00\x28\x00\x1e\x0a\x0a\x00\x04\x00\x03' >almost-a-mask
printf ' PPF*\x00\x28\x00\x1e\x0a\x0a\x00\x04\x00\x03' >signature-too-late
printf 'not a mask\n' >named-as-mask.ppf
for case in "Mask.ppf $type" "mask-without-extension $type" \
  "named-as-mask.ppf $type" "almost-a-mask application/octet-stream" \
  "signature-too-late application/octet-stream"; do
  read -r file expected <<<"$case"
  found=$(content_type "$file")
  [[ $found == "$expected" ]] || fail "$file is '$found', not '$expected'"
done

default=$(xdg-mime query default "$type")
[[ $default == maskedit.desktop ]] || fail "the default application of $type is '$default'"
finish
