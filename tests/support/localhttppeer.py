"""The serving side of the test HTTP peers: a threading server on 127.0.0.1 at a free port,
announced as "PORT <n>" on the standard output, stopped by itself after --lifetime seconds."""

import argparse, threading
from http.server import ThreadingHTTPServer


def serve(handler):
    parser = argparse.ArgumentParser()
    parser.add_argument("--lifetime", type=float, default=120)
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    timer = threading.Timer(args.lifetime, server.shutdown)
    timer.daemon = True
    timer.start()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever(poll_interval=0.2)
    server.server_close()
