#!/usr/bin/env bash
# Configures a copy of the project with a fault planted in one of its tables: the build must stop,
# naming the table, the line and the rule in one line, in the words of the game's loader.
# Usage: faulty_tables.sh CMAKE SOURCE_FOLDER
source "$(dirname "$0")/common.sh"
cmake=$1
cp -r "$2"/{CMakeLists.txt,src,art,content} .
mkdir sound && cp content/*.tsv sound

# Each row: the table | the text in it | what it becomes | the refusal. \t, \n, \r and \0 stand for a
# tab, a line break, a carriage return and a NUL.
while IFS='|' read -r table from to refusal; do
  [[ -n $refusal ]] || continue
  cp sound/*.tsv content
  text=$(<"content/$table.tsv")$'\n'
  # With a full stop at the end, as $(...) would take away the line breaks there.
  from=$(printf '%b.' "$from")
  from=${from%.}
  [[ $text == *"$from"* ]] || fail "content/$table.tsv holds no $from"
  # Written straight to the file, as a shell variable cannot hold a NUL.
  { printf '%s' "${text%%"$from"*}" && printf '%b' "$to" && printf '%s' "${text#*"$from"}"; } \
    >"content/$table.tsv"
  status=0
  "$cmake" -S . -B build >output 2>&1 || status=$?
  ((status != 0)) && grep -qxF "   $refusal" output ||
    fail "with $from as $to in $table.tsv, the build ended with status $status and said: $(<output)"
done <<'ROWS'
catalogue|\t\tferrari-f40\n|\tferrari-f40\n|content/catalogue.tsv, line 3: the row has 6 fields, the header 7
catalogue|\tcitroen-ami\n|\tcitroen-ami\n\n|content/catalogue.tsv, line 360: the line is empty
catalogue|\tMcLaren F1\t|\tMcLaren; F1\t|content/catalogue.tsv, line 3: decoy1 "McLaren; F1" holds ";", which no label may
catalogue|\tferrari-f40\n|\tferrari-f41\n|content/catalogue.tsv, line 3: picture 2 has no drawing: art/cars/ferrari-f41.svg is missing
timed-levels|p01 p02 p03|p01  p03|content/timed-levels.tsv, line 2: slots "p01  p03 p04 p05 p06 p07 p08 p09 p10 p11 p12 p13 p14 p15" has a doubled blank
picture-levels|1\tno\t|1\t999\t|content/picture-levels.tsv, line 2: advert is "999", not yes or no
pools|\np02\t|\np02\t\0|content/pools.tsv, line 3: pictures "\x00107 110 113 116 119 122 125 128 131 134" holds a control character
pools|164\n|164\r\n|content/pools.tsv, line 2: pictures "137 140 143 146 149 152 155 158 161 164\x0D" holds a control character
ROWS
