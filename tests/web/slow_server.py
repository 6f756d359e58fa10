#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A static server on 127.0.0.1 that holds one file back for some seconds before sending it, as
a slow network would: the page's other files come at once.

    slow_server.py --directory DIR --port PORT --slow NAME --seconds S
"""

import argparse
import functools
import http.server
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--directory", required=True)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--slow", required=True)
    parser.add_argument("--seconds", type=float, required=True)
    args = parser.parse_args()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def do_GET(self):
            if self.path.split("?")[0].lstrip("/") == args.slow:
                time.sleep(args.seconds)
            super().do_GET()

        def log_message(self, *_):
            pass

    handler = functools.partial(Handler, directory=args.directory)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
