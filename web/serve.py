#!/usr/bin/env python3
"""Serves the static site on 127.0.0.1, as any web server would.

Usage: serve.py SITE_DIR [PORT]   (port 0, the default, takes a free one)

Prints "http://127.0.0.1:PORT/" on its first line once it listens.
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".woff2": "font/woff2",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }

    def log_message(self, format, *args):  # quiet: the tests read stdout
        pass


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    handler = functools.partial(Handler, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
