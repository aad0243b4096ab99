#!/usr/bin/env bash
# builder.sh GLENFOLD_ASSETS: builds a small package from sources written here and checks what comes out.
set -uo pipefail
builder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
check() {  # check DESCRIPTION COMMAND...
    if ! "${@:2}" >/dev/null 2>&1; then
        echo "FAILED: $1"
        failures=$((failures + 1))
    fi
}
flat() { tr -d ' \n' <"$1"; }

mkdir -p src/shared src/texts src/tables src/ui
echo 'atlas ui' >src/shared/atlases.art
printf 'hello = Hello\nbye = "Bye "\n' >src/texts/a.texts
printf '# the same key again\nhello = Hi again\n' >src/texts/b.texts
printf 'default iExp=0\niId | sName\n1001 | wheat\nrepeat n 2 3\n{1000+n} | crop{n}\n' >src/tables/sys_t.table
printf 'atlas ui\npicture dot 10 10 : circle 5 5 4 #ff0000\nclip blink 20 20 frames=2 fps=5\n  cell dot 0 0 opacity=f\n' \
    >src/ui/a.art

"$builder" src out 2>warnings.txt
check "a name defined twice is only a warning" test $? -eq 0
check "the warning names both places" grep -q 'b.texts:2.*hello.*a.texts:1' warnings.txt
"$builder" src out --strict 2>/dev/null
check "--strict refuses a name defined twice" test $? -eq 1
check "the first text wins" grep -q '"hello":"Hello"' out/language.json
check "quotes keep a text's blanks" grep -q '"bye":"Bye "' out/language.json
check "every table value is a string, defaults and repeats included" \
    grep -q '{"iExp":"0","iId":"1002","sName":"crop2"},{"iExp":"0","iId":"1003","sName":"crop3"}' <(flat out/sys_t.txt)
check "a clip's frame rate is an integer and its pictures are named without .png" \
    grep -q '^{"frameRate":5,"width":20,"height":20,"imageArr":\["dot"\],"config":\[0,\[\[' <(flat out/jsonfile/blink.json)
check "a picture goes into its atlas" grep -q '<key>dot.png</key>' out/ui.plist
check "the atlas picture is written" test -s out/ui.png

GLENFOLD_ASSET_CACHE=$work/fresh "$builder" src again 2>/dev/null
check "the same sources give the same package, with or without a cache" diff -r out again

cp -r src broken
printf 'atlas ui\npicture dot 10 10 : circel 5 5 4 #ff0000\n' >broken/ui/a.art
"$builder" broken out2 2>errors.txt
check "an unknown command stops the build" test $? -ne 0
check "the error names the file, the line and the command" grep -q 'broken/ui/a.art:2: error: circel' errors.txt

printf 'atlas ui\nshape dot r : circle r r r+ #ff0000\npicture red 10 10\n  dot 5\n' >broken/ui/a.art
"$builder" broken out2 2>errors.txt
check "a fault inside a shape also names the line that called it" grep -q 'a.art:4: note: in dot, called here' errors.txt
check "and the picture being drawn" grep -q 'a.art:3: note: in picture red.png' errors.txt
printf 'atlas ui\npicture sign 40 40 : emoji 20 20 字 30\n' >broken/ui/a.art
"$builder" broken out2 2>errors.txt
check "a character that the emoji font lacks stops the build" grep -q 'a.art:2: error: sign.png: 字 is not in' errors.txt
printf 'iId | iLevel\n1001 | 2\n1002 | two\n' >broken/tables/sys_t.table
"$builder" broken out2 2>errors.txt
check "a number column that holds a word stops the build" grep -q "sys_t.table:3: error: iLevel: 'two'" errors.txt
cp src/tables/sys_t.table broken/tables/
printf 'atlas ui\npicture sign 80 20 : text 40 10 "Open 20 #000000\n' >broken/ui/a.art
"$builder" broken out2 2>errors.txt
check "a quote left open stops the build" grep -q 'broken/ui/a.art:2: error: a quote is not closed' errors.txt

exit $((failures > 0))
