#!/usr/bin/env bash
# CI's benchmark gate: fails when a cost grows with the workspace where the work does not. Every figure is
# weighed against another of the same run on the same machine, never against a time, so a slow or busy
# machine moves both sides alike:
#   - the CPU of one completion at 200,000 tasks against 10,000 (the program's whole process, to rest);
#   - a commit's way to the published snapshot against a full read as the store makes one (50,000 tasks);
#   - a completion's click to its frame at 200,000 tasks against 10,000;
#   - the CPU of a start to the first frame of the workspace at 200,000 tasks against 10,000.
# The benchmarks build in the tree of scripts/check.sh (its Release build, which configures them), so CI
# compiles no third tree. Usage: cost-gate.sh [build-tree]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:-$root/build/check}
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
started=$SECONDS
out="$tree/cost-gate"
mkdir -p "$out"
if ! cmake --build "$tree" --parallel "${VORLENK_JOBS:-$(nproc)}" --target StartupBench ReadModelBench \
  >"$out/build.log" 2>&1; then
  grep -v '^\[[0-9]*/[0-9]*\] ' "$out/build.log" >&2 || true
  echo "cost-gate: the benchmarks did not build; all of it is in $out/build.log" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
# A case that cannot measure ends its program with a failing status: the gate fails with it.
"$tree/bench/StartupBench" --benchmark_filter='^Gate' --benchmark_out="$out/startup.json" \
  --benchmark_out_format=json >"$out/startup.txt" 2>&1 || {
  cat "$out/startup.txt" >&2
  echo "cost-gate: StartupBench failed" >&2
  exit 1
}
"$tree/bench/ReadModelBench" --benchmark_filter='^(BM_FollowerFullRead|BM_CommitToPublishedSnapshot/0/)' \
  --benchmark_min_time=0.5 --benchmark_out="$out/readmodel.json" --benchmark_out_format=json \
  >"$out/readmodel.txt" 2>&1 || {
  cat "$out/readmodel.txt" >&2
  echo "cost-gate: ReadModelBench failed" >&2
  exit 1
}
python3 - "$out/startup.json" "$out/readmodel.json" <<'EOF'
import json
import sys

cases = {}
for path in sys.argv[1:]:
    with open(path) as file:
        for case in json.load(file)["benchmarks"]:
            if case.get("error_occurred"):
                sys.exit(f"cost-gate: {case['name']} could not measure: {case.get('error_message')}")
            cases[case["name"].split("/iterations:")[0].split("/real_time")[0]] = case


def figure(name, key):
    if name not in cases:
        sys.exit(f"cost-gate: no case {name} ran")
    return cases[name][key]


# (what, the large or changed side, the small or whole side, the bound of their ratio). A completion's CPU
# and its click to its frame do the same work at either size: about 1.3 and 1.5, bound at 4, where a cost
# of the whole workspace makes them fifty and more. A followed commit is about a fiftieth of a full read,
# bound at a fifth; one that reads afresh is more than half of one. A start reads the whole workspace, so
# its CPU grows with it (about 6 for twenty times the tasks), bound at twice that; its time on the clock
# depends on how many threads share the read, so only the CPU is weighed, the time is shown.
checks = [
    ("CPU of one completion, 200,000 against 10,000 tasks",
     figure("GateCommitCpu/0/200000", "p50_ms"), figure("GateCommitCpu/0/10000", "p50_ms"), 4.0),
    ("a commit to its snapshot against a full read, 50,000 tasks",
     figure("BM_CommitToPublishedSnapshot/0", "real_time"), figure("BM_FollowerFullRead", "real_time"), 0.2),
    ("a completion's click to its frame, 200,000 against 10,000 tasks",
     figure("GateClickToFrame/0/50/0/200000", "p50_ms"), figure("GateClickToFrame/0/50/0/10000", "p50_ms"), 4.0),
    ("the CPU of a start to the workspace's first frame, 200,000 against 10,000 tasks",
     figure("GateLaunchToFirstFrame/200000", "p50_cpu_ms"), figure("GateLaunchToFirstFrame/10000", "p50_cpu_ms"),
     12.0),
]
print("cost-gate: a start to the workspace's first frame, 200,000 against 10,000 tasks: "
      f"{figure('GateLaunchToFirstFrame/200000', 'p50_ms'):.2f} ms against "
      f"{figure('GateLaunchToFirstFrame/10000', 'p50_ms'):.2f} ms on the clock")
failed = False
for what, large, small, bound in checks:
    ratio = large / small if small > 0 else float("inf")
    verdict = "ok" if ratio <= bound else "FAILS"
    failed = failed or ratio > bound
    print(f"cost-gate: {what}: {large:.2f} ms against {small:.2f} ms, {ratio:.2f} (at most {bound}) {verdict}")
sys.exit(1 if failed else 0)
EOF
echo "cost-gate: every cost stays within its bound ($((SECONDS - started)) s)"
