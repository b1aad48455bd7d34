#!/usr/bin/env bash
# A site's commissioning day in two minutes: two stations, one PostgreSQL registry, 40 simulated
# units (lora-sim-site), and the faults of a real day while they work: the server restarted,
# the server frozen, a run killed in the middle of a write, a unit half-written, a label scanned
# twice. Then what a site lead asks: is `check` clean, does every unit's report row say what the
# unit holds, and is any (network, local ID) pair on two units?
#
#   tools/site-run.sh [BUILD_DIR]      (default: build; needs lora-config-cli and lora-sim-site)
#
# Exits 0 when all holds, 1 on any mismatch; KEEP=1 keeps the work folder (logs, JSON) for a
# look. Not a test in CTest: it takes minutes of real time.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cli=$build/lora-config-cli
simbin=$build/sim/lora-sim-site
for b in "$cli" "$simbin"; do
    [ -x "$b" ] || { echo "site-run: $b is not built" >&2; exit 2; }
done

count=40
half=$((count / 2))
kill_unit=7      # station A: SIGKILL right after the local-ID command went out
half_unit=27     # station B: takes at+sf=10, then answers nothing until revived
dup_unit=33      # station B: first scanned with unit 21's label
restart_unit=2   # the server restarts while this unit is written...
freeze_unit=24   # ...and freezes while this one is
freeze_s=10      # longer than a call may wait (LORA_CONFIG_REGISTRY_TIMEOUT_MS)
export LORA_CONFIG_REGISTRY_TIMEOUT_MS=3000

work=$(mktemp -d /tmp/lora-site-run.XXXXXX)
chmod 755 "$work"
mkdir -p "$work/log"
summary=$work/summary
failures=0
sim_pid=
station_pids=()
frozen=()

note() { echo "$*" | tee -a "$summary"; }
fail() { failures=$((failures + 1)); note "FAIL: $*"; }

cleanup() {
    if ((${#frozen[@]})); then kill -CONT "${frozen[@]}" 2>/dev/null; fi
    for p in "${station_pids[@]}"; do kill "$p" 2>/dev/null; done
    if [ -n "$sim_pid" ]; then
        exec 9>&- 2>/dev/null
        sleep 0.2
        kill "$sim_pid" 2>/dev/null
        wait "$sim_pid" 2>/dev/null
    fi
    "$root/tools/pg-test-server.sh" stop "$work/pg" >/dev/null 2>&1
    if [ "${KEEP:-0}" = 1 ]; then
        echo "site-run: kept $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- the server and the registry
"$root/tools/pg-test-server.sh" start "$work/pg" >"$work/log/pg-start" || exit 1
pg_port=$(cat "$work/pg/port")
cluster=$(cat "$work/pg/cluster")
url="postgresql://lora_test@127.0.0.1:$pg_port/postgres"
pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
as=()
if [ "$(id -u)" -eq 0 ]; then as=(runuser -u nobody --); fi

# Each station has a home of its own: its settings, records and registry journal.
as_station() {
    local st=$1
    shift
    HOME=$work/$st XDG_DATA_HOME=$work/$st/data XDG_CONFIG_HOME=$work/$st/config \
        "$cli" "$@" --registry "$url" --station "$st" --quiet
}
# The same in a subshell that becomes the tool, so that $! is the tool's own process.
exec_station() {
    local st=$1
    shift
    HOME=$work/$st XDG_DATA_HOME=$work/$st/data XDG_CONFIG_HOME=$work/$st/config \
        exec "$cli" "$@" --registry "$url" --station "$st" --quiet
}
mkdir -p "$work/st-A" "$work/st-B"
"$cli" registry init "$url" --quiet >"$work/log/init" 2>&1 || { cat "$work/log/init"; exit 1; }

cat >"$work/profile.json" <<'EOF'
{
    "format": "lora-config-profile",
    "version": 1,
    "name": "Site run, hall 3",
    "settings": {
        "transmissionMode": "RUDI",
        "channel": 7,
        "spreadingFactor": 10,
        "networkId": "0001",
        "castMode": "multicast",
        "destinationId": "0020",
        "multicastIds": ["0101", "0102"],
        "localId": { "rule": "counter", "start": "0A01", "step": 1 }
    }
}
EOF

# --- the units
mkfifo "$work/sim.in"
"$simbin" "$count" <"$work/sim.in" >"$work/sim.out" 2>&1 &
sim_pid=$!
exec 9>"$work/sim.in"
for _ in $(seq 100); do grep -q '^ready$' "$work/sim.out" && break; sleep 0.1; done
grep -q '^ready$' "$work/sim.out" || { echo "site-run: the units did not start" >&2; exit 1; }
declare -a port
while read -r _ i p; do port[$i]=$p; done < <(grep '^unit ' "$work/sim.out")
sim() { echo "$*" >&9; }
label() { printf 'SN-%02d' "$1"; }

# One apply as a technician runs it; its JSON is kept. Prints the exit status.
apply() {
    local st=$1 i=$2 lab=$3 tag=$4
    as_station "$st" apply "$work/profile.json" --port "${port[$i]}" --label "$lab" --json \
        >"$work/log/$st-$i-$tag.json" 2>"$work/log/$st-$i-$tag.err"
    echo $?
}

# A technician's loop: 8 (the registry could not be used: nothing written) and any unit that
# did not end verified is tried again; 6 (kept in the station's journal) counts as done.
commission() {
    local st=$1 i=$2 lab=$3 rc n
    for n in 1 2 3 4 5 6 7 8; do
        rc=$(apply "$st" "$i" "$lab" "try$n")
        echo "$st $lab ${port[$i]} try $n: exit $rc" >>"$work/log/$st.events"
        if [ "$rc" = 0 ] || [ "$rc" = 6 ]; then return 0; fi
        sleep 1
    done
    echo "$st $lab: not commissioned after 8 tries" >>"$work/log/$st.events"
    return 1
}

station() {
    local st=$1 from=$2 to=$3 i rc pid
    for ((i = from; i < to; i++)); do
        if [ "$i" = "$kill_unit" ]; then
            (exec_station "$st" apply "$work/profile.json" --port "${port[$i]}" \
                --label "$(label "$i")" --json >"$work/log/$st-$i-killed.json" 2>&1) &
            pid=$!
            sim "killon $i at+plocal=0x $pid"
            { wait "$pid"; } 2>/dev/null
            rc=$?
            echo "$st $(label "$i") killed mid-write: exit $rc" >>"$work/log/$st.events"
        elif [ "$i" = "$half_unit" ]; then
            sim "halfwrite $i at+sf=10"
            rc=$(apply "$st" "$i" "$(label "$i")" half)
            echo "$st $(label "$i") half-written: exit $rc" >>"$work/log/$st.events"
            sim "revive $i"
        elif [ "$i" = "$dup_unit" ]; then
            rc=$(apply "$st" "$i" "$(label 21)" dup)
            echo "$st $(label "$i") scanned as $(label 21): exit $rc" >>"$work/log/$st.events"
        fi
        commission "$st" "$i" "$(label "$i")"
    done
}

server_pids() {
    local main
    main=$(head -n 1 "$cluster/data/postmaster.pid")
    echo "$main" $(pgrep -P "$main")
}

# --- the day
start=$(date +%s)
note "site-run: $count units, stations st-A (units 0-$((half - 1))) and st-B ($half-$((count - 1))), $url"
station st-A 0 "$half" &
station_pids+=($!)
station st-B "$half" "$count" &
station_pids+=($!)

# Each fault lands inside a write. The restart when a unit hears its first setting (at+pch=7):
# its reservation is made, its connection idle, its settling a few seconds away. The freeze
# when a unit hears its reboot: its settling comes while the server is frozen.
wait_for() {
    local i
    for i in $(seq 1200); do [ -f "$1" ] && return 0; sleep 0.1; done
    return 1
}
sim "notify $restart_unit at+pch=7 $work/restart-now"
sim "notify $freeze_unit at+reboot $work/freeze-now"
wait_for "$work/restart-now" || fail "unit $restart_unit was never written"
if "${as[@]}" "$pgbin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -m fast -w -t 60 \
    restart >"$work/log/pg-restart" 2>&1; then
    note "server restarted at +$(($(date +%s) - start)) s, while $(label "$restart_unit") was written"
else
    fail "the server did not restart: $(cat "$work/log/pg-restart")"
fi
wait_for "$work/freeze-now" || fail "unit $freeze_unit was never written"
frozen=($(server_pids))
kill -STOP "${frozen[@]}"
note "server frozen at +$(($(date +%s) - start)) s for $freeze_s s (${#frozen[@]} processes), while $(label "$freeze_unit") was written"
sleep "$freeze_s"
kill -CONT "${frozen[@]}"
frozen=()

for p in "${station_pids[@]}"; do wait "$p" || fail "a station did not commission every unit"; done
station_pids=()
note "stations done at +$(($(date +%s) - start)) s"
cat "$work/log/st-A.events" "$work/log/st-B.events" >"$work/log/events"
applies=$(grep -c 'exit' "$work/log/events")
retried=$(grep -c 'try [2-9]' "$work/log/events")
note "$applies apply runs, $retried of them a technician's retry; not 0 at first try:"
grep -v 'try 1: exit 0$' "$work/log/events" | grep -v 'try [2-9]: exit 0$' | sed 's/^/  /' |
    tee -a "$summary"
grep 'try [2-9]: exit 0$' "$work/log/events" | sed 's/^/  /' | tee -a "$summary"

grep -q "killed mid-write: exit 137" "$work/log/events" || fail "the run to kill was not killed"
grep -q "scanned as $(label 21): exit 9" "$work/log/events" || fail "the duplicate scan was not refused with 9"
grep -q "half-written: exit [1-9]" "$work/log/events" || fail "the half-written unit ended 0"

# --- the end of the day: each station's journal goes out with its next call, then a check
for st in st-A st-B; do
    as_station "$st" check --json >"$work/log/check-$st.json" 2>&1
done
before=$failures
for st in st-A st-B; do
    journal=$work/$st/data/lora-config/lora-config/registry-journal.jsonl
    if [ -s "$journal" ] || [ -e "$journal.refused" ]; then
        fail "$st's journal still holds rows: $(cat "$journal" "$journal.refused" 2>/dev/null)"
    fi
done
((failures > before)) || note "journals: every row kept during the run was delivered"
sim "dump $work/units.json"
for _ in $(seq 50); do [ -f "$work/units.json" ] && break; sleep 0.1; done

as_station st-A check --json >"$work/check.json" 2>"$work/check.err"
check_rc=$?
open=$(jq '.openReservations | length' "$work/check.json")
if [ "$open" != 0 ]; then
    note "check: $open reservation(s) left open; as a technician would, each unit was read:"
    # The evidence check lists is looked at; only an ID no unit holds is given back.
    jq -c '.openReservations[]' "$work/check.json" >"$work/open.jsonl"
    while read -r r; do
        id=$(jq -r '.localId' <<<"$r")
        net=$(jq -r '.networkId' <<<"$r")
        if jq -e --arg id "$id" 'map(select((.state.localId | ascii_upcase) == ("0X" + $id))) | length > 0' \
            "$work/units.json" >/dev/null; then
            note "  $net/$id: a unit holds it; not released"
            continue
        fi
        ev=()
        while read -r op; do [ -n "$op" ] && ev+=(--evidence "$op"); done \
            < <(jq -r '.evidence[]?.operation // empty' <<<"$r")
        if as_station st-A release --network "$net" --local "$id" --force "${ev[@]}" \
            >"$work/log/release-$id" 2>&1; then
            note "  $net/$id: no unit holds it; released with --force ${ev[*]}"
        else
            fail "release of $net/$id: $(cat "$work/log/release-$id")"
        fi
    done <"$work/open.jsonl"
    as_station st-A check --json >"$work/check.json" 2>"$work/check.err"
    check_rc=$?
fi
if [ "$check_rc" = 0 ] && jq -e '.clean' "$work/check.json" >/dev/null; then
    note "check: clean (exit 0)"
else
    fail "check: exit $check_rc: $(cat "$work/check.json" "$work/check.err")"
fi

# --- the report against the units
as_station st-A report --json >"$work/report.json" 2>"$work/report.err" ||
    fail "report: $(cat "$work/report.err")"
python3 - "$work/units.json" "$work/report.json" "$count" <<'EOF' | tee -a "$summary"
import json, sys
units = json.load(open(sys.argv[1]))
report = json.load(open(sys.argv[2]))
count = int(sys.argv[3])
hexid = lambda s: s.upper().replace("0X", "").zfill(4)
holds = lambda s: {
    "Transmission Mode": s["mode"].upper(), "Channel": str(s["channel"]),
    "SF": str(s["spreadingFactor"]), "Network ID": hexid(s["networkId"]),
    "Local ID": hexid(s["localId"]),
    "Cast Mode": {"mcast": "Multicast", "ucast": "Unicast"}[s["castMode"]],
    "Destination ID": hexid(s["destinationId"]),
    "Multicast Destination IDs": " ".join(hexid(m) for m in s["multicast"]),
}
rows = {}
for row in report["units"]:
    rows.setdefault(row["label"], []).append(row)
bad = 0
for u in units:
    label = "SN-%02d" % u["index"]
    want = holds(u["state"])
    found = rows.get(label, [])
    if len(found) != 1:
        print("MISMATCH %s: %d report rows" % (label, len(found))); bad += 1; continue
    row = found[0]
    left = {s["setting"]: s["asLeft"] for s in row["settings"]}
    if row["localId"] != want["Local ID"] or left != want:
        print("MISMATCH %s: unit holds %s, report says %s (row %s)" % (label, want, left, row["localId"]))
        bad += 1
extra = sorted(set(rows) - {"SN-%02d" % u["index"] for u in units})
for label in extra:
    print("MISMATCH report row %s for no unit" % label); bad += 1
pairs = {}
for u in units:
    pairs.setdefault((hexid(u["state"]["networkId"]), hexid(u["state"]["localId"])), []).append(u["index"])
twice = {k: v for k, v in pairs.items() if len(v) > 1}
for (net, lid), idx in sorted(twice.items()):
    print("MISMATCH pair %s/%s on units %s" % (net, lid, idx)); bad += 1
t = report["totals"]
print("report: %d unit rows, %d verified, %d attempts without a unit; duplicates %d, open reservations %d"
      % (len(report["units"]), t["verified"], t["attemptsWithoutUnit"], len(report["duplicates"]),
         len(report["openReservations"])))
if report["duplicates"] or report["openReservations"]:
    print("MISMATCH the report lists duplicates or open reservations"); bad += 1
if bad:
    print("units: %d mismatch(es)" % bad)
else:
    print("units: %d of %d rows equal to what the unit holds; %d (network, local ID) pairs, none on two units"
          % (count, count, len(pairs)))
sys.exit(1 if bad else 0)
EOF
[ "${PIPESTATUS[0]}" = 0 ] || fail "the report and the units differ"

if ((failures)); then
    note "site-run: FAILED ($failures)"
    KEEP=1
    exit 1
fi
note "site-run: all held, in $(($(date +%s) - start)) s"
