"""The serving side of the test HTTP peers: a threading server on 127.0.0.1 at a free port,
announced as "PORT <n>" on the standard output, stopped by itself after --lifetime seconds."""

import argparse, os, sys

# The loopback serving of the local platform, shared by every Python peer.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                                "tools", "localplatform"))
import localplatform  # noqa: E402


def serve(handler):
    parser = argparse.ArgumentParser()
    parser.add_argument("--lifetime", type=float, default=120)
    args = parser.parse_args()
    localplatform.serve_loopback(localplatform.make_loopback_server(handler), args.lifetime)
