#!/usr/bin/env bash
# A planned site's day: a 40-unit plan with three faults (an ID given twice, a destination no unit
# holds, a multicast unit with an empty list) is refused with those rows named; corrected, it is
# commissioned by two stations at once from their labels, on one registry; a failed unit is then
# replaced by a spare. What the site lead asks afterwards: is every planned unit done, is no ID on
# two units, does the handover report say what the plan says, and does the replaced ID have one
# holder?
#
#   tools/plan-run.sh [BUILD_DIR]      (default: build; needs lora-config-cli and lora-sim-site)
#
# Exits 0 when all holds, 1 on any mismatch; KEEP=1 keeps the work folder. Not a test in CTest:
# it takes a few minutes of real time.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cli=$build/lora-config-cli
simbin=$build/sim/lora-sim-site
for b in "$cli" "$simbin"; do
    [ -x "$b" ] || { echo "plan-run: $b is not built" >&2; exit 2; }
done

count=40
spare=0 # the units are numbered from 0: unit 0 is the spare, 1 to 40 the plan's
work=$(mktemp -d /tmp/lora-plan-run.XXXXXX)
mkdir -p "$work/log" "$work/st-A" "$work/st-B"
registry=$work/registry.sqlite
failures=0
sim_pid=

note() { echo "$*" | tee -a "$work/summary"; }
fail() { failures=$((failures + 1)); note "FAIL: $*"; }

cleanup() {
    if [ -n "$sim_pid" ]; then
        exec 9>&- 2>/dev/null
        sleep 0.2
        kill "$sim_pid" 2>/dev/null
        wait "$sim_pid" 2>/dev/null
    fi
    if [ "${KEEP:-0}" = 1 ]; then echo "plan-run: kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

station() {
    local st=$1
    shift
    HOME=$work/$st XDG_DATA_HOME=$work/$st/data XDG_CONFIG_HOME=$work/$st/config \
        "$cli" "$@" --registry "$registry" --station "$st" --quiet
}
label() { printf 'SN-%02d' "$1"; }
id() { printf '%04X' $((0x0A00 + $1)); }

"$cli" registry init "$registry" >"$work/log/init" 2>&1 || { cat "$work/log/init"; exit 1; }
cat >"$work/profile.json" <<'EOF'
{
    "format": "lora-config-profile",
    "version": 1,
    "name": "Plan run, hall 3",
    "settings": {
        "transmissionMode": "RUDI",
        "channel": 7,
        "spreadingFactor": 10,
        "networkId": "0001",
        "localId": { "rule": "counter", "start": "0B01" }
    }
}
EOF

# Unit 1 is the gateway, multicast to units 2 and 3; the rest send to it.
plan_file() {
    echo "label;position;localId;destinationId;castMode;multicastIds"
    echo "$(label 1);gateway;$(id 1);;multicast;$(id 2) $(id 3)"
    for i in $(seq 2 $count); do
        echo "$(label "$i");hall 3, place $i;$(id "$i");$(id 1);unicast;"
    done
}
plan_file | sed -e "s/^$(label 12);\([^;]*\);$(id 12)/$(label 12);\1;$(id 11)/" \
    -e "s/^\($(label 20);[^;]*;[^;]*;\)$(id 1)/\10B99/" \
    -e "s/^\($(label 33);[^;]*;[^;]*;\)$(id 1);unicast;/\1;multicast;/" >"$work/faulty.csv"
plan_file >"$work/plan.csv"

# --- the faulty plan: the three rows named, the network's writes refused
station st-A plan import "$work/faulty.csv" --profile "$work/profile.json" >"$work/log/faulty.out" 2>&1
rc=$?
[ "$rc" = 1 ] || fail "the faulty plan's import exited $rc, not 1"
for rows in "rows 12, 13: local ID $(id 11)" "row 21: destination 0B99" "row 34: multicast with no"; do
    grep -q "$rows" "$work/log/faulty.out" || fail "the check does not name: $rows"
done
findings=$(grep -c '^  row' "$work/log/faulty.out")
[ "$findings" = 3 ] || fail "the check gives $findings findings, not 3"

# --- the units
mkfifo "$work/sim.in"
"$simbin" $((count + 1)) <"$work/sim.in" >"$work/sim.out" 2>&1 &
sim_pid=$!
exec 9>"$work/sim.in"
for _ in $(seq 100); do grep -q '^ready$' "$work/sim.out" && break; sleep 0.1; done
grep -q '^ready$' "$work/sim.out" || { echo "plan-run: the units did not start" >&2; exit 1; }
declare -a port
while read -r _ i p; do port[$i]=$p; done < <(grep '^unit ' "$work/sim.out")

station st-A apply "$work/profile.json" --port "${port[1]}" --label "$(label 1)" \
    >"$work/log/refused.out" 2>&1
rc=$?
[ "$rc" = 2 ] || fail "a write of the faulty plan's network exited $rc, not 2"

# --- corrected, commissioned by two stations at once
station st-A plan import "$work/plan.csv" --profile "$work/profile.json" --yes \
    >"$work/log/import.out" 2>&1 || fail "the corrected plan's import exited $?"
commission() {
    local st=$1 first=$2 i rc
    for ((i = first; i <= count; i += 2)); do
        station "$st" apply "$work/profile.json" --port "${port[$i]}" --label "$(label "$i")" \
            --json >"$work/log/$st-$i.json" 2>"$work/log/$st-$i.err"
        rc=$?
        echo "$st $(label "$i"): exit $rc" >>"$work/log/$st.events"
    done
}
started=$(date +%s)
commission st-A 1 &
a=$!
commission st-B 2 &
b=$!
wait "$a" "$b"
note "40 units by two stations in $(($(date +%s) - started)) s"
grep -v 'exit 0$' "$work/log/st-A.events" "$work/log/st-B.events" | while read -r line; do
    fail "$line"
done

status=$(station st-B plan status --network 0001 --json)
done_count=$(echo "$status" | python3 -c 'import json,sys; print(json.load(sys.stdin)["counts"]["done"])')
[ "$done_count" = "$count" ] || fail "plan status: $done_count of $count done"
station st-B check --network 0001 >"$work/log/check.out" 2>&1 || fail "check is not clean"
station st-B plan check --network 0001 >"$work/log/plancheck.out" 2>&1 || fail "plan check is not clean"

# The report equals the plan: every row done, on its ID, and no unit outside it.
station st-B report --network 0001 --json >"$work/report.json" 2>"$work/log/report.err" ||
    fail "report exited $?"
python3 - "$work/report.json" "$work/plan.csv" >>"$work/summary" <<'EOF' || failures=$((failures + 1))
import csv, json, sys
report = json.load(open(sys.argv[1]))
planned = {r["label"]: r["localId"] for r in csv.DictReader(open(sys.argv[2]), delimiter=";")}
units = report.get("plan", {}).get("units", [])
shown = {u["label"]: (u["state"], u["heldLocalId"]) for u in units}
bad = [l for l, i in planned.items() if shown.get(l) != ("done", i)]
if bad or report["plan"]["notInPlan"] or len(units) != len(planned):
    print("FAIL: the report differs from the plan:", bad[:5], report["plan"]["notInPlan"][:3])
    sys.exit(1)
print("the report equals the plan: %d units done on their IDs" % len(units))
EOF

# --- a failed unit replaced by the spare
# Refused while the old unit is still on another port of the run: it is only read there.
station st-A apply "$work/profile.json" --port "${port[$spare]}" --port "${port[5]}" \
    --label "${port[$spare]}=SN-41" --replaces "$(label 5)" >"$work/log/replace-seen.out" 2>&1
rc=$?
[ "$rc" = 9 ] || fail "the replacement with the old unit on the line exited $rc, not 9"
station st-A apply "$work/profile.json" --port "${port[$spare]}" --label SN-41 --replaces "$(label 5)" \
    >"$work/log/replace.out" 2>&1
rc=$?
[ "$rc" = 0 ] || fail "the replacement exited $rc"
holders=$(sqlite3 "$registry" "SELECT COUNT(*) FROM units u JOIN networks n ON n.id = u.network
    WHERE n.network_id = '0001' AND u.claim = '$(id 5)'" 2>/dev/null || echo "?")
retired=$(sqlite3 "$registry" "SELECT COUNT(*) FROM units WHERE label = '$(label 5)'
    AND status = 'released' AND retired_at IS NOT NULL" 2>/dev/null || echo "?")
[ "$holders" = 1 ] || fail "local ID $(id 5) has $holders holders"
[ "$retired" = 1 ] || fail "$(label 5) is not retired ($retired)"
state=$(station st-A plan status --network 0001 | grep " $(label 5)" | awk '{print $1}')
[ "$state" = replaced ] || fail "plan status says $(label 5) is $state"

if ((failures)); then
    note "plan-run: $failures failure(s)"
    KEEP=1
    exit 1
fi
note "plan-run: all holds"
