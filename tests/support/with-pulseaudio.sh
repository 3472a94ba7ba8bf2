#!/usr/bin/env bash
# Runs a command with a private PulseAudio server of two null sinks (loud-speakers and
# a USB head-set) whose head-set monitor is the default source, so what is played can be
# recorded. The server is stopped when the command ends.
set -u
export XDG_RUNTIME_DIR=$(mktemp -d /tmp/virelo-pulse.XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse
pid=
if command -v pulseaudio >/dev/null 2>&1; then
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --disallow-exit \
    --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=ci_pci_speakers" \
    --load="module-null-sink sink_name=ci_USB_headset" \
    >"$XDG_RUNTIME_DIR/pulseaudio.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  pactl set-default-sink ci_USB_headset >/dev/null 2>&1 || true
  pactl set-default-source ci_USB_headset.monitor >/dev/null 2>&1 || true
  export VIRELO_TEST_PULSEAUDIO=1
fi
"$@"
rc=$?
if [ -n "$pid" ]; then
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
fi
rm -rf "$XDG_RUNTIME_DIR"
exit $rc
