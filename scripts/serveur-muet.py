#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A local server that takes connections and never answers a byte: it stands for a proxy
# or a web server that hangs. Writes its port as the first line of LOG, then one line per
# event with the monotonic clock in seconds: "accept T", "data T", "close T".
# Usage: serveur-muet.py LOG
import socket
import sys
import threading
import time


def tenir(connexion, log):
    log.write(f"accept {time.monotonic():.3f}\n")
    try:
        while connexion.recv(4096):
            log.write(f"data {time.monotonic():.3f}\n")
    except OSError:
        pass
    log.write(f"close {time.monotonic():.3f}\n")


def main():
    log = open(sys.argv[1], "a", buffering=1)
    ecoute = socket.socket()
    ecoute.bind(("127.0.0.1", 0))
    ecoute.listen(8)
    log.write(f"port {ecoute.getsockname()[1]}\n")
    while True:
        connexion, _ = ecoute.accept()
        threading.Thread(target=tenir, args=(connexion, log), daemon=True).start()


main()
