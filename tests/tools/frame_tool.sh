#!/usr/bin/env bash
# frame-tool as engineers use it: exit codes, outputs, and no crash on junk.
set -u
tool="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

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

"$tool" >/dev/null 2>&1; [ $? -eq 2 ] || fail "no command must exit 2"
echo ok
