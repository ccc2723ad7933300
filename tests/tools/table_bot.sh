#!/usr/bin/env bash
# The main road with real processes: the local server, then one bot that must kill a fish
# and find its balance kept, then four bots at one table who must see each other.
set -u
server="$1"
bot="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d)
"$server" --lobby-port 0 --table-port 0 --http-port 0 --db "$scratch/accounts.db" --argon2 minimum --seed 7 2>"$scratch/server.log" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

for _ in $(seq 1 100); do
  grep -q "game-server: lobby port" "$scratch/server.log" && break
  sleep 0.05
done
port=$(sed -n 's/.*game-server: lobby port \([0-9]*\), table port.*/\1/p' "$scratch/server.log")
[ -n "$port" ] || fail "server did not start: $(cat "$scratch/server.log")"

out=$("$bot" --port "$port" --seconds 10 --seed 1) || fail "bot exit $?: $out"
echo "$out"
last=$(echo "$out" | tail -n 1)
read -r _ _ shots _ kills _ won _ balance _ kept <<<"$last"
[ "${last%% *}" = "bot:" ] && [ "$shots" -gt 0 ] || fail "no shots: $last"
[ "$kills" -ge 1 ] || fail "no kill: $last"
[ "$balance" = "$kept" ] || fail "balance $balance but the server kept $kept"

# Four bots at once: each sees the others sit down, and one who stays longest sees them go.
for seed in 11 12 13 14; do
  "$bot" --port "$port" --seconds 6 --seed "$seed" >"$scratch/bot$seed.log" 2>&1 &
  pids="${pids:-} $!"
done
for pid in $pids; do
  wait "$pid" || fail "a bot of four failed: $(cat "$scratch"/bot*.log)"
done
for seed in 11 12 13 14; do
  taken=$(grep -c "taken (" "$scratch/bot$seed.log")
  [ "$taken" -ge 3 ] || fail "bot $seed saw $taken others sit down: $(cat "$scratch/bot$seed.log")"
done
cat "$scratch"/bot*.log | grep -q "left (" || fail "no bot saw another leave"
echo "table-bot: ok"
