#!/usr/bin/env bash
# game-server as it is started: its options, and a clean stop on SIGTERM and SIGINT.
set -u
server="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

out=$("$server" --help) || fail "--help exit"
case "$out" in "usage: game-server"*) ;; *) fail "--help text: $out" ;; esac

for args in "--bogus" "--lobby-port" "--lobby-port 70000" "--bind localhost" "--argon2 cheap" \
            "--lobby-port 9000 --table-port 9000" "--duel-port 9001 --table-port 9001" "--duel-port x" \
            "--http-port 70000" "--bundles" "--max-clients 0" "--seed -1" "--seed x" \
            "--min-version -1" "--update-url ftp://host/x" "--update-url http://" "--banner-base banners/" \
            "--utc-offset 900" "--utc-offset x"; do
  # shellcheck disable=SC2086
  "$server" $args >/dev/null 2>&1; rc=$?
  [ $rc -eq 2 ] || fail "'$args' must exit 2, got $rc"
done
err=$("$server" --key "bad key" 2>&1); rc=$?
[ $rc -eq 2 ] || fail "bad key must exit 2, got $rc"
case "$err" in *"bad key"*) fail "the key's value was echoed" ;; esac

"$server" --lobby-port 0 --table-port 0 --db :memory: --store-key "$scratch/missing.pem" >/dev/null 2>&1; rc=$?
[ $rc -eq 1 ] || fail "a store key that cannot be read must keep it from starting (exit 1), got $rc"

# Starts on free ports, waits (up to 5 s) for the start line, stops with the signal.
stop_with() {
  local signal="$1" log="$scratch/$1.log"
  "$server" --lobby-port 0 --table-port 0 --duel-port 0 --http-port 0 --db :memory: --argon2 minimum --seed 7 \
    --min-version 7 --update-url https://update.invalid/roziz --banner-base http://127.0.0.1:8890/banners/ \
    --utc-offset 0 2>"$log" &
  local pid=$!
  for _ in $(seq 1 100); do
    grep -q "game-server: lobby port" "$log" && break
    sleep 0.05
  done
  grep -q "game-server: lobby port [0-9]*, table port [0-9]*, duel port [1-9][0-9]*, http port [1-9][0-9]*" "$log" ||
    fail "$signal: no start line: $(cat "$log")"
  kill -"$signal" "$pid"
  wait "$pid"; rc=$?
  [ $rc -eq 0 ] || fail "$signal: exit $rc: $(cat "$log")"
  grep -q "game-server: stopped" "$log" || fail "$signal: no stop line"
  grep -q "http: closed" "$log" || fail "$signal: the http port was not closed"
  grep -q "RozIz" "$log" && fail "$signal: the connection key reached the log"
  return 0
}
stop_with TERM
stop_with INT
echo "game-server: ok"
