# Shared by the checks that read the program through AT-SPI, as a screen reader does; source it
# from bash.
#
# atspi_session SCRIPT ARGS...  when not yet in a private D-Bus session: skips the check (status
#                    77), saying why, when the AT-SPI tools are missing, and otherwise runs SCRIPT
#                    with ARGS again in a private session and exits with its status, never
#                    returning; what the session prints on standard error comes out once it ends.
#                    In the session it returns, with QUILLORA_ATSPI_PYTHON naming a python3 that
#                    has pyatspi.
# atspi_start_app APP  starts a private Xvfb display (xvfb.sh) and the AT-SPI bus, waits until the
#                    bus answers, starts APP with its accessibility on, and waits for its main
#                    window, whose id it puts in atspi_window; stops the check (status 1), saying
#                    what did not come, when either does not.
# atspi_run CHECK.py ARGS...  runs the Python check beside this file (up to 90 s); when it fails,
#                    prints the program's output and stops the check (status 1).

atspi_here=$(dirname "${BASH_SOURCE[0]}")
atspi_window=""

# A command that fails where nothing else says why names itself before the check ends.
set -E
trap 'echo "failed with status $?: ${BASH_SOURCE[0]##*/} line $LINENO: $BASH_COMMAND" >&2' ERR

atspi_session() {
    [ -z "${QUILLORA_ATSPI_SESSION:-}" ] || return 0
    local script=$1
    shift
    command -v dbus-run-session >/dev/null || atspi_skip "dbus-run-session is missing (package dbus)"
    [ -x /usr/libexec/at-spi-bus-launcher ] \
        || atspi_skip "/usr/libexec/at-spi-bus-launcher is missing (package at-spi2-core)"
    # Debian's own Python has pyatspi; another python3 first on PATH may not.
    local python="" candidate
    for candidate in /usr/bin/python3 python3; do
        if "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
            python=$candidate
            break
        fi
    done
    [ -n "$python" ] || atspi_skip "no python3 with pyatspi (package python3-pyatspi)"
    # Standard error goes to a file, not through a pipe, so that nothing is lost when the session
    # ends early; the D-Bus daemon's notice about its file limit (not root) is left out.
    local errors status=0
    errors=$(mktemp "${TMPDIR:-/tmp}/quillora-atspi-stderr.XXXXXX")
    QUILLORA_ATSPI_SESSION=1 QUILLORA_ATSPI_PYTHON=$python \
        dbus-run-session -- bash "$script" "$@" 2>"$errors" || status=$?
    grep -v 'Failed to set fd limit' "$errors" >&2 || true
    rm -f "$errors"
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
        echo "${script##*/} in its private D-Bus session (dbus-run-session) ended with status $status"
    fi
    exit "$status"
}

atspi_skip() {
    echo "SKIPPED: $1"
    exit 77
}

atspi_start_app() {
    local app=$1
    # Sourced only here, in the session: its clean-up runs when the session's script ends.
    source "$atspi_here/xvfb.sh"
    xvfb_start
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$xvfb_tmp/bus.log" 2>&1 &
    xvfb_track $!
    # The program looks for the AT-SPI bus once, as it starts: it must be there by then. (Asking
    # the bus itself would make D-Bus start a second one.)
    local deadline=$((SECONDS + 30))
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "the AT-SPI bus (org.a11y.Bus) did not answer within 30 s:"
            cat "$xvfb_tmp/bus.log"
            exit 1
        fi
        sleep 0.1
    done
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" >"$xvfb_tmp/app.log" 2>&1 &
    xvfb_track $!
    atspi_window=$(xvfb_window '^Quillora$') || {
        echo "no window titled Quillora appeared within 30 s"
        cat "$xvfb_tmp/app.log"
        exit 1
    }
}

atspi_run() {
    local check=$1
    shift
    local status=0
    timeout 90 "$QUILLORA_ATSPI_PYTHON" -B "$atspi_here/$check" "$@" || status=$?
    if [ "$status" -ne 0 ]; then
        [ "$status" -ne 124 ] || echo "$check did not end within 90 s"
        echo "$check failed (status $status); the program's output:"
        cat "$xvfb_tmp/app.log"
        exit 1
    fi
}
