#!/usr/bin/env python3
"""tests/support/run-sanitized.sh against fake test programs: which failures it tries again,
and that a third try runs without the leak check only after the checker broke twice."""

import os
import subprocess
import tempfile
import unittest

WRAPPER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "run-sanitized.sh")

TRACER = ("echo 'Tracer caught signal 11: addr=0xf218 pc=0x7f22bdce80f0 sp=0x7f22b2dffd10' >&2; "
          "echo '==1==LeakSanitizer has encountered a fatal error.' >&2; exit 1")
LEAK = "echo '==1==ERROR: LeakSanitizer: detected memory leaks' >&2; exit 1"


class RunSanitized(unittest.TestCase):
    def run_fake(self, runs):
        """runs: the shell text of each successive run of the fake program."""
        with tempfile.TemporaryDirectory() as folder:
            count = os.path.join(folder, "count")
            lines = ["#!/bin/sh", f"n=$(cat {count} 2>/dev/null || echo 0); n=$((n+1)); echo $n > {count}",
                     'echo "run $n options: $ASAN_OPTIONS"']
            for i, text in enumerate(runs, 1):
                lines.append(f'if [ "$n" -eq {i} ]; then {text}; fi')
            lines.append("exit 0")
            fake = os.path.join(folder, "fake")
            with open(fake, "w") as f:
                f.write("\n".join(lines) + "\n")
            os.chmod(fake, 0o755)
            env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", TMPDIR=folder)
            done = subprocess.run([WRAPPER, fake], capture_output=True, text=True, env=env, timeout=60)
            with open(count) as f:
                return done.returncode, int(f.read()), done.stdout

    def test_cases(self):
        cases = [
            # (runs, exit code, how many runs, the leak check still on in the last run)
            (["exit 0"], 0, 1, True),
            ([TRACER, "exit 0"], 0, 2, True),
            ([TRACER, TRACER, "exit 0"], 0, 3, False),
            ([TRACER, TRACER, TRACER], 1, 3, False),
            ([LEAK], 1, 1, True),
            ([TRACER, LEAK], 1, 2, True),
            (["echo 'FAIL!  : T::f()' ; " + TRACER], 1, 1, True),
            (["exit 3"], 3, 1, True),
        ]
        for runs, code, count, leaks in cases:
            with self.subTest(runs=runs):
                rc, n, out = self.run_fake(runs)
                self.assertEqual((rc, n), (code, count), out)
                last = [l for l in out.splitlines() if l.startswith("run ")][-1]
                self.assertEqual(last.endswith("detect_leaks=0"), not leaks, out)


if __name__ == "__main__":
    unittest.main()
