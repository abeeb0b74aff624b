#!/usr/bin/env python3
"""A throwaway RFC 3161 time stamp server for the signing test: answers each
POSTed time stamp query with openssl's reply, signed by the time stamp
certificate and key given. Listens on a free port of 127.0.0.1 and writes
the port's number to PORT_FILE once it listens.

Usage: time_stamp_server.py TSA_CERT TSA_KEY WORK_DIR PORT_FILE
"""
import http.server
import os
import subprocess
import sys

CERT, KEY, WORK, PORT_FILE = sys.argv[1:5]
CONFIG = os.path.join(WORK, "tsa.cnf")

with open(CONFIG, "w") as config:
    config.write(f"""[ tsa ]
default_tsa = throwaway
[ throwaway ]
serial = {os.path.join(WORK, "tsa-serial")}
crypto_device = builtin
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256
accuracy = secs:1
ordering = no
tsa_name = no
ess_cert_id_chain = no
ess_cert_id_alg = sha256
""")
with open(os.path.join(WORK, "tsa-serial"), "w") as serial:
    serial.write("01\n")


class TimeStamps(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = os.path.join(WORK, "query.tsq")
        reply = os.path.join(WORK, "reply.tsr")
        with open(query, "wb") as out:
            out.write(self.rfile.read(int(self.headers.get("Content-Length", 0))))
        made = subprocess.run(["openssl", "ts", "-reply", "-config", CONFIG, "-queryfile", query,
                               "-signer", CERT, "-inkey", KEY, "-out", reply], capture_output=True)
        if made.returncode != 0:
            sys.stderr.write(made.stderr.decode(errors="replace"))
            self.send_response(500)
            self.end_headers()
            return
        with open(reply, "rb") as answer:
            body = answer.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), TimeStamps)
with open(PORT_FILE + ".part", "w") as port:
    port.write(str(server.server_address[1]))
os.replace(PORT_FILE + ".part", PORT_FILE)
server.serve_forever()
