# Sourced by every script: strict mode, the project's root, and a clear last line on failure.
# shellcheck shell=bash
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export root

say() {
    echo "tools/${0##*/}: $*" >&2
}

fail() {
    say "$@"
    exit 1
}

# Some kernels answer every i386 program with "Exec format error". TRAVOSCOPE_EMULATE=1 pretends that this one does.
kernel_runs_i386() {
    [[ -z ${TRAVOSCOPE_EMULATE:-} ]] && /lib/ld-linux.so.2 --version >/dev/null 2>&1
}
