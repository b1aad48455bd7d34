#!/usr/bin/env bash
# A throwaway PostgreSQL server for the registry's tests, from Debian's packages:
#   pg-test-server.sh start DIR   a cluster of its own, listening on a free port of 127.0.0.1
#                                 and on a socket in its folder only, trust for its one user
#                                 (lora_test); DIR/port and DIR/socket tell the tests where
#   pg-test-server.sh stop DIR    stops it and removes the cluster
# Run by root, the server runs as nobody (PostgreSQL refuses root); the cluster then lives in
# DIR when nobody can enter it, else in a folder of its own under /tmp.
set -euo pipefail

action=${1:?start or stop}
dir=${2:?the folder}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "No PostgreSQL server under /usr/lib/postgresql: ./test installs the postgresql package" >&2
    exit 1
fi
as=()
if [ "$(id -u)" -eq 0 ]; then
    as=(runuser -u nobody --)
fi

cluster_of() {
    if [ -f "$dir/cluster" ]; then cat "$dir/cluster"; fi
}

stop() {
    local cluster
    cluster=$(cluster_of)
    if [ -n "$cluster" ] && [ -f "$cluster/data/postmaster.pid" ]; then
        "${as[@]}" "$bin/pg_ctl" -D "$cluster/data" -m immediate -w -t 30 stop >/dev/null || true
    fi
    if [ -n "$cluster" ]; then rm -rf "$cluster"; fi
    rm -rf "$dir"
}

case $action in
stop)
    stop
    ;;
start)
    stop # a server a crashed run left behind
    mkdir -p "$dir"
    cluster=$dir/cluster.d
    mkdir -p "$cluster"
    if ((${#as[@]})); then
        chown nobody "$cluster"
        if ! "${as[@]}" test -w "$cluster"; then
            rm -rf "$cluster"
            cluster=$(mktemp -d /tmp/lora-pg-test.XXXXXX)
            chown nobody "$cluster"
        fi
    fi
    chmod 700 "$cluster"
    echo "$cluster" >"$dir/cluster"
    port=$(perl -MIO::Socket::INET -e \
        'print IO::Socket::INET->new(Listen => 1, LocalAddr => "127.0.0.1", LocalPort => 0)->sockport')
    "${as[@]}" "$bin/initdb" -D "$cluster/data" -U lora_test --auth=trust -E UTF8 --no-sync \
        >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
    # fsync off: a test server's data need not survive a power cut. The benchmark sets
    # LORA_PG_FSYNC=on to measure what a real server costs.
    fsync=${LORA_PG_FSYNC:-off}
    "${as[@]}" "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
        -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories='$cluster' -c fsync=$fsync -c max_connections=50" \
        start >/dev/null || { cat "$cluster/server.log" >&2; exit 1; }
    echo "$port" >"$dir/port"
    echo "$cluster" >"$dir/socket"
    echo "PostgreSQL for the tests on 127.0.0.1:$port and $cluster"
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
