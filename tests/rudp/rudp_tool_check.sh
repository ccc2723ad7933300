#!/usr/bin/env bash
# Runs rudp-tool's echo server on a free loopback port and its verifying client against it:
# 1000 messages of 100 bytes, then 50 of 3000 bytes (fragmented). Fails when either fails.
set -euo pipefail
tool="$1"
log="$(mktemp)"
"$tool" server 0 ABCDE --seconds 60 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$log"' EXIT

port=""
for _ in $(seq 200); do
  port="$(sed -n 's/^listening on port //p' "$log")"
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "rudp-tool server did not start:"; cat "$log"; exit 1; }

"$tool" client 127.0.0.1 "$port" ABCDE 1000 100 --seconds 20
"$tool" client localhost "$port" ABCDE 50 3000 --seconds 20
