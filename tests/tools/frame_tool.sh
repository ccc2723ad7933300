#!/usr/bin/env bash
# frame-tool as engineers use it: exit codes, outputs, and no crash on junk.
set -u
tool="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

out=$(printf '{"a":"5", "b":[1,2.5,"x"], "c":null}' | "$tool" parse) || fail "parse exit"
[ "$out" = '{"a":5,"b":[1,2.5,"x"],"c":null}' ] || fail "parse output: $out"

err=$(printf '42' | "$tool" parse 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] || fail "bad text must exit 1, got $rc"
case "$err" in "JSON Parse: Json format not valid:"*) ;; *) fail "error text: $err" ;; esac

for seed in 1 2 3 4 5; do
  head -c 20000 /dev/urandom | "$tool" parse >/dev/null 2>&1
  rc=$?
  [ $rc -le 1 ] || fail "random input: exit $rc"
done

# encode | decode gives the compact text of the input, for a small and a large message.
text='{"data":{"ok":true,"name":"Cá Mập","list":[1,-2,3.5,"x",null]},"route":"login","msgId":7}'
out=$(printf '%s' "$text" | "$tool" encode | "$tool" decode) || fail "encode|decode exit"
[ "$out" = "$text" ] || fail "encode|decode output: $out"
big=$(printf '{"fish":['; for i in $(seq 1 300); do printf '{"id":%d,"px":1.25,"t":"shark"},' "$i"; done; printf '{}]}')
printf '%s' "$big" | "$tool" encode > "$scratch/big.frame" || fail "encode big exit"
[ "$(head -c 1 "$scratch/big.frame" | od -An -tx1 | tr -d ' ')" = 47 ] || fail "big frame is not a compressed block"
out=$("$tool" decode < "$scratch/big.frame") || fail "decode big exit"
[ "$out" = "$(printf '%s' "$big" | "$tool" parse)" ] || fail "big round trip"

# Bad frames exit 1 with the codec's error.
head -c 20 "$scratch/big.frame" > "$scratch/cut.frame"
err=$("$tool" decode < "$scratch/cut.frame" 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] || fail "truncated frame must exit 1, got $rc"
[ "$err" = "Unable to read beyond the end of the stream." ] || fail "truncated frame error: $err"
err=$(printf '' | "$tool" decode 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] || fail "empty frame must exit 1, got $rc"
err=$(printf '\x49\x0c\x05\x00\x00\x00\x80hello' | "$tool" decode 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] || fail "level-2 frame must exit 1, got $rc"
case "$err" in "Only QuickLZ levels 1 and 3 are supported"*) ;; *) fail "level error: $err" ;; esac
for seed in 1 2 3 4 5; do
  head -c 3000 /dev/urandom | "$tool" decode >/dev/null 2>&1
  rc=$?
  [ $rc -le 1 ] || fail "random frame: exit $rc"
done

# Raw blocks: round trips, both header sizes, level 3.
head -c 50000 /dev/urandom > "$scratch/noise"
"$tool" qlz-compress < "$scratch/noise" > "$scratch/noise.qlz" || fail "qlz-compress exit"
[ "$(head -c 1 "$scratch/noise.qlz" | od -An -tx1 | tr -d ' ')" = 46 ] || fail "noise must be stored"
"$tool" qlz-decompress < "$scratch/noise.qlz" | cmp -s - "$scratch/noise" || fail "noise round trip"
printf '%s' "$big" > "$scratch/text"
"$tool" qlz-compress < "$scratch/text" | "$tool" qlz-decompress | cmp -s - "$scratch/text" || fail "text round trip"
out=$(printf '\x45\x0c\x05\x00\x00\x00\x80hello' | "$tool" qlz-decompress) || fail "3-byte header exit"
[ "$out" = hello ] || fail "3-byte header block: $out"
out=$(printf '\x4f\x16\x00\x00\x00\x14\x00\x00\x00\x08\x00\x00\x80abc\xea\x00bcab' | "$tool" qlz-decompress) || fail "level-3 exit"
[ "$out" = abcabcabcabcabcabcab ] || fail "level-3 block: $out"

"$tool" >/dev/null 2>&1; [ $? -eq 2 ] || fail "no command must exit 2"
"$tool" frobnicate >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown command must exit 2"
echo ok
