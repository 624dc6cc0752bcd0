#!/usr/bin/env python3
"""A UDP relay on loopback that loses, delays, reorders and duplicates datagrams.

The network tests put it between a client and a server to play over a poor
link without leaving the machine:

    lossy_relay.py --listen 127.0.0.1:PORT_A --to 127.0.0.1:PORT_B
                   [--delay-ms 80] [--jitter-ms 20] [--loss 0.05]
                   [--duplicate 0.02] [--seed N] [--max-seconds 600]
                   [--ready-file PATH]

Each client address that sends to PORT_A gets a socket of its own towards
PORT_B, so the server sees one peer per client. Every datagram, either way, is
lost with probability --loss, else sent after --delay-ms plus or minus a
uniform --jitter-ms (which reorders them), and with probability --duplicate
sent a second time after a delay of its own. Each client's two directions draw
from their own generator seeded from --seed, so a run's losses depend only on
the order that side sent in, not on how the two directions interleave.

With --ready-file the file holds "ready" once the relay listens, or the port
number when --listen asked for port 0. It stops after --max-seconds or on
SIGTERM/SIGINT, and prints one line of counts to stderr (datagrams each way,
what was dropped and why, and the bytes delivered each way). Python 3 standard
library only: one thread, a selector and a heap of timed sends.
"""

import argparse
import heapq
import math
import os
import random
import selectors
import signal
import socket
import sys
import time

LOOPBACK_HOSTS = ("127.0.0.1", "::1")  # the only addresses a test may use
MAX_CLIENTS = 64                       # client addresses given an upstream socket
MAX_QUEUED = 10000                     # datagrams waiting for their time
MAX_QUEUED_BYTES = 32 * 1024 * 1024    # their payload, so 10000 large ones cannot take 650 MB
MAX_DATAGRAM = 65535                   # bytes; anything longer is dropped
MAX_READS_PER_WAKE = 256               # a flood on one socket cannot starve the sends
MAX_DELAY_MS = 60000.0                 # delay and jitter each
MAX_RUN_SECONDS = 86400.0
SOCKET_BUFFER = 1024 * 1024            # asked for; the kernel caps it at rmem_max

TO_SERVER = 0
TO_CLIENT = 1


class OneLineParser(argparse.ArgumentParser):
    """Refusals are one line and status 2, as a script checking them expects."""

    def error(self, message):
        self.exit(2, "lossy_relay: %s\n" % message)


def loopback_address(text):
    """HOST:PORT or [::1]:PORT, HOST one of LOOPBACK_HOSTS, as (family, host, port)."""
    host, sep, port = text.rpartition(":")
    if host.startswith("[") and host.endswith("]"):
        host = host[1:-1]
    if not sep or host not in LOOPBACK_HOSTS:
        raise argparse.ArgumentTypeError(
            "%r is not 127.0.0.1:PORT or [::1]:PORT: the relay only uses loopback" % text)
    if not port.isdigit() or int(port) > 65535:
        raise argparse.ArgumentTypeError("%r: the port is not 0 to 65535" % text)
    family = socket.AF_INET6 if ":" in host else socket.AF_INET
    return family, host, int(port)


def bounded_float(low, high):
    def parse(text):
        try:
            value = float(text)
        except ValueError:
            value = math.nan
        if not (math.isfinite(value) and low <= value <= high):
            raise argparse.ArgumentTypeError("%r is not a number from %g to %g" % (text, low, high))
        return value
    return parse


def parse_arguments(argv):
    parser = OneLineParser(prog="lossy_relay", description="A lossy UDP relay on loopback.")
    parser.add_argument("--listen", required=True, type=loopback_address, help="where clients send")
    parser.add_argument("--to", required=True, type=loopback_address, help="the server")
    parser.add_argument("--delay-ms", type=bounded_float(0, MAX_DELAY_MS), default=80.0)
    parser.add_argument("--jitter-ms", type=bounded_float(0, MAX_DELAY_MS), default=20.0)
    parser.add_argument("--loss", type=bounded_float(0, 1), default=0.05)
    parser.add_argument("--duplicate", type=bounded_float(0, 1), default=0.02)
    parser.add_argument("--seed", type=int, default=None, help="random if not given; printed at exit")
    parser.add_argument("--max-seconds", type=bounded_float(0, MAX_RUN_SECONDS), default=600.0)
    parser.add_argument("--ready-file", default=None)
    args = parser.parse_args(argv)
    if args.to[2] == 0:
        parser.error("--to needs a port, not 0")
    if args.listen == args.to:
        parser.error("--listen and --to are the same address: the relay would feed itself")
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(2 ** 32)
    return args


class Counts:
    def __init__(self):
        self.received = [0, 0]   # datagrams read, per direction
        self.sent = [0, 0]       # datagrams delivered, copies included, per direction
        self.sent_bytes = [0, 0] # their payload in bytes (no UDP or IP header), per direction
        self.lost = 0            # dropped on purpose (--loss)
        self.queue_full = 0      # dropped: MAX_QUEUED or MAX_QUEUED_BYTES reached
        self.too_long = 0        # dropped: over MAX_DATAGRAM
        self.no_room = 0         # dropped: from a client past MAX_CLIENTS, or no socket for it
        self.send_failed = 0     # dropped: the kernel refused the send
        self.duplicated = 0      # extra copies queued

    def summary(self, still_queued, seed):
        dropped = self.lost + self.queue_full + self.too_long + self.no_room + self.send_failed
        return ("lossy_relay: to server %d in %d out, to clients %d in %d out, dropped %d "
                "(lost %d, queue full %d, too long %d, new client refused %d, send failed %d), "
                "duplicated %d, still queued %d, seed %d, bytes out to server %d, to clients %d"
                % (self.received[TO_SERVER], self.sent[TO_SERVER],
                   self.received[TO_CLIENT], self.sent[TO_CLIENT], dropped,
                   self.lost, self.queue_full, self.too_long, self.no_room, self.send_failed,
                   self.duplicated, still_queued, seed,
                   self.sent_bytes[TO_SERVER], self.sent_bytes[TO_CLIENT]))


class Client:
    """One client address, its socket towards the server and a generator per direction."""

    def __init__(self, address, upstream, seed, index):
        self.address = address
        self.upstream = upstream
        # String seeds hash the same in every run (not subject to PYTHONHASHSEED).
        self.random = [random.Random("%d/%d/to-server" % (seed, index)),
                       random.Random("%d/%d/to-client" % (seed, index))]


class Relay:
    def __init__(self, args):
        self.args = args
        self.counts = Counts()
        self.selector = selectors.DefaultSelector()
        self.clients = {}        # client address -> Client
        self.queue = []          # heap of (due time, sequence, client, direction, payload)
        self.queued_bytes = 0
        self.sequence = 0        # ties keep arrival order and never compare the rest
        self.stopping = False
        self.warned_no_room = False

        family, host, port = args.listen
        self.listener = socket.socket(family, socket.SOCK_DGRAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, SOCKET_BUFFER)
        self.listener.bind((host, port))
        self.listener.setblocking(False)
        self.selector.register(self.listener, selectors.EVENT_READ, None)

        # The signal handler only sets a flag; the wakeup socket breaks the
        # select that would otherwise sleep until the next timed send.
        self.wake_read, self.wake_write = socket.socketpair()
        self.wake_read.setblocking(False)
        self.wake_write.setblocking(False)
        self.selector.register(self.wake_read, selectors.EVENT_READ, None)
        signal.set_wakeup_fd(self.wake_write.fileno(), warn_on_full_buffer=False)
        signal.signal(signal.SIGTERM, self.stop)
        signal.signal(signal.SIGINT, self.stop)

    def stop(self, _signum, _frame):
        self.stopping = True

    def listening_port(self):
        return self.listener.getsockname()[1]

    def write_ready_file(self):
        path = self.args.ready_file
        if path is None:
            return
        text = "%d\n" % self.listening_port() if self.args.listen[2] == 0 else "ready\n"
        # Renamed into place: a test polling for the file never reads half of it.
        partial = path + ".partial"
        with open(partial, "w") as out:
            out.write(text)
        os.replace(partial, path)

    def client_for(self, address):
        client = self.clients.get(address)
        if client is not None:
            return client
        if len(self.clients) >= MAX_CLIENTS:
            if not self.warned_no_room:
                print("lossy_relay: more than %d clients; dropping what new ones send" % MAX_CLIENTS,
                      file=sys.stderr)
                self.warned_no_room = True
            return None
        family, host, port = self.args.to
        upstream = socket.socket(family, socket.SOCK_DGRAM)
        try:
            upstream.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, SOCKET_BUFFER)
            upstream.bind((host, 0))
            # Connected: the kernel passes up only what the server sends.
            upstream.connect((host, port))
            upstream.setblocking(False)
        except OSError as error:
            upstream.close()
            if not self.warned_no_room:
                print("lossy_relay: no socket towards the server for a new client: %s"
                      % (error.strerror or error), file=sys.stderr)
                self.warned_no_room = True
            return None
        client = Client(address, upstream, self.args.seed, len(self.clients))
        self.clients[address] = client
        self.selector.register(upstream, selectors.EVENT_READ, client)
        return client

    def enqueue(self, now, client, direction, payload):
        self.counts.received[direction] += 1
        if len(payload) > MAX_DATAGRAM:
            self.counts.too_long += 1
            return
        draw = client.random[direction]
        # All draws come before the verdict: a loss takes the same draws as a delivery.
        lost = draw.random() < self.args.loss
        copies = [self.delay(draw)]
        if draw.random() < self.args.duplicate:
            copies.append(self.delay(draw))
        if lost:
            self.counts.lost += 1
            return
        for index, delay in enumerate(copies):
            if len(self.queue) >= MAX_QUEUED or self.queued_bytes + len(payload) > MAX_QUEUED_BYTES:
                self.counts.queue_full += 1
                continue
            if index > 0:
                self.counts.duplicated += 1
            self.sequence += 1
            heapq.heappush(self.queue, (now + delay, self.sequence, client, direction, payload))
            self.queued_bytes += len(payload)

    def delay(self, draw):
        jitter = self.args.jitter_ms
        return max(0.0, self.args.delay_ms + draw.uniform(-jitter, jitter)) / 1000.0

    def read_from(self, sock, client, now):
        for _ in range(MAX_READS_PER_WAKE):
            try:
                payload, address = sock.recvfrom(MAX_DATAGRAM + 1)
            except (BlockingIOError, InterruptedError):
                return
            except OSError:
                # A refused earlier send (ICMP port unreachable) surfaces here; the next read goes on.
                continue
            if client is None:
                sender = self.client_for(address)
                if sender is None:
                    self.counts.received[TO_SERVER] += 1
                    self.counts.no_room += 1
                    continue
                self.enqueue(now, sender, TO_SERVER, payload)
            else:
                self.enqueue(now, client, TO_CLIENT, payload)

    def send_due(self, now):
        while self.queue and self.queue[0][0] <= now:
            _, _, client, direction, payload = heapq.heappop(self.queue)
            self.queued_bytes -= len(payload)
            try:
                if direction == TO_SERVER:
                    client.upstream.send(payload)
                else:
                    self.listener.sendto(payload, client.address)
            except OSError:
                self.counts.send_failed += 1
                continue
            self.counts.sent[direction] += 1
            self.counts.sent_bytes[direction] += len(payload)

    def run(self):
        deadline = time.monotonic() + self.args.max_seconds
        while not self.stopping:
            now = time.monotonic()
            if now >= deadline:
                break
            self.send_due(now)
            wait = deadline - now
            if self.queue:
                wait = min(wait, max(0.0, self.queue[0][0] - now))
            for key, _ in self.selector.select(wait):
                if key.fileobj is self.wake_read:
                    try:
                        while self.wake_read.recv(64):
                            pass
                    except (BlockingIOError, InterruptedError):
                        pass
                else:
                    self.read_from(key.fileobj, key.data, time.monotonic())

    def close(self):
        signal.set_wakeup_fd(-1)
        for client in self.clients.values():
            client.upstream.close()
        self.listener.close()
        self.wake_read.close()
        self.wake_write.close()
        self.selector.close()


def main(argv):
    args = parse_arguments(argv)
    try:
        relay = Relay(args)
    except OSError as error:
        print("lossy_relay: cannot listen on %s port %d: %s"
              % (args.listen[1], args.listen[2], error.strerror or error), file=sys.stderr)
        return 1
    try:
        relay.write_ready_file()
    except OSError as error:
        print("lossy_relay: cannot write the ready file %s: %s"
              % (args.ready_file, error.strerror or error), file=sys.stderr)
        relay.close()
        return 1
    try:
        relay.run()
    finally:
        print(relay.counts.summary(len(relay.queue), args.seed), file=sys.stderr)
        relay.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
