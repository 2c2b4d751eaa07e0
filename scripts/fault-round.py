#!/usr/bin/env python3
"""A fault round on the player's progress, through the real executable and its data folder.

  scripts/fault-round.py [--build DIR] [--kills N] [--seed S]

Kinds of fault, each counted:
  kills     the second level's end killed at a random moment (SIGKILL), then an online start:
            the unlock, the gold and the cloud copy must all hold what the device held
  damaged   the settings store, the saved game and the leaderboard damaged in several ways, then a
            level played online: it must never crash, and a run that says it saved must have saved
  full      the data folder on a small disk (tmpfs, root only): a run that exits 0 must have
            stored its progress
  readonly  the data folder mounted read-only (root only): the run must fail and say so, and the
            store keep what it held
It prints one line per kind and exits 1 when any check failed.
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROOF = os.path.join(ROOT, "tests", "proofs", "runs", "Map1_Level{}-normal.input")


class Round:
    def __init__(self, exe):
        self.exe = exe
        self.failures = []

    def run(self, data, args, kill_after=None):
        cmd = [self.exe, "--headless", "--report", "--data-dir", data] + args
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if kill_after is not None:
            time.sleep(kill_after)
            proc.send_signal(signal.SIGKILL)
        out, err = proc.communicate()
        report = None
        for line in out.splitlines():
            if line.startswith('{"scene"'):
                report = json.loads(line)
        return proc.returncode, report, err

    def level(self, data, n, extra=(), kill_after=None):
        args = ["--level", str(8 + n), "--difficulty", "normal", "--frames", "3000", "--input", PROOF.format(n)]
        return self.run(data, args + list(extra), kill_after)

    def online_start(self, data):
        return self.run(data, ["--online", "--frames", "1100"])

    def check(self, kind, ok, what):
        if not ok:
            self.failures.append(f"{kind}: {what}")
        return ok


def stored(data):
    """LEVEL_REACHED and CURRENT_GOLD as the store file holds them (None when unreadable)."""
    path = os.path.join(data, "settings.db")
    try:
        db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        ints = dict(db.execute("SELECT key, value FROM int_settings"))
        db.close()
        return ints.get("LEVEL_REACHED", 0), ints.get("CURRENT_GOLD", 0)
    except sqlite3.Error:
        return None


def cloud_level(data):
    """LEVEL_REACHED in the newest version of the local services' saved game (None without one)."""
    try:
        with open(os.path.join(data, "services", "saves", "QK_saveData.json")) as f:
            versions = json.load(f)["versions"]
        fields = bytes.fromhex(versions[-1]["data"]).decode("ascii").split("|")
        return int(fields[1])
    except (OSError, ValueError, KeyError, IndexError):
        return None


def kills(r, count, rng):
    # Kills fall anywhere in a whole run of the second level, timed once here.
    data = tempfile.mkdtemp(prefix="velbrin_fault_kill_")
    r.level(data, 1, ["--online"])
    began = time.monotonic()
    r.level(data, 2, ["--online"])
    length = time.monotonic() - began
    shutil.rmtree(data, ignore_errors=True)
    good = 0
    points = {"before the finish": 0, "after the finish, before the cloud save": 0, "after the cloud save": 0}
    for k in range(count):
        data = tempfile.mkdtemp(prefix="velbrin_fault_kill_")
        r.level(data, 1, ["--online"])
        code, _, _ = r.level(data, 2, ["--online"], kill_after=rng.uniform(0.0, length))
        before = stored(data)
        if before is not None:
            cloud = cloud_level(data)
            points["before the finish" if before[0] < 11 else
                   "after the cloud save" if cloud == 11 else "after the finish, before the cloud save"] += 1
        code, start, err = r.online_start(data)
        after = stored(data)
        ok = r.check("kills", before is not None and after is not None and start is not None, f"run {k}: unreadable ({err[-300:]})")
        if ok:
            ok = r.check("kills", after[0] >= before[0] and after[1] >= before[1],
                         f"run {k}: stored {before} became {after}")
            ok = r.check("kills", start["cloud_level_reached"] == after[0],
                         f"run {k}: cloud {start['cloud_level_reached']} behind the device's {after[0]}") and ok
        good += ok
        shutil.rmtree(data, ignore_errors=True)
    where = ", ".join(f"{n} {k}" for k, n in points.items())
    return f"kills: {good} of {count} killed level ends kept everything at the next online start ({where})"


DAMAGE = {
    "empty": lambda b: b"",
    "truncated": lambda b: b[: len(b) // 2],
    "random": lambda b: os.urandom(max(64, len(b))),
    "text": lambda b: b"not what it should be\n",
    "flipped": lambda b: bytes(x ^ 0x55 if i % 97 == 0 else x for i, x in enumerate(b)),
}


def damaged(r):
    cases = good = saved = 0
    for target in ("settings.db", "services/saves/QK_saveData.json", "leaderboards"):
        for name, damage in DAMAGE.items():
            data = tempfile.mkdtemp(prefix="velbrin_fault_damage_")
            r.level(data, 1, ["--online"])
            paths = []
            if target == "leaderboards":
                board_dir = os.path.join(data, "services", "leaderboards")
                paths = [os.path.join(board_dir, f) for f in os.listdir(board_dir)]
            else:
                paths = [os.path.join(data, target)]
            for p in paths:
                with open(p, "rb") as f:
                    bytes_ = f.read()
                with open(p, "wb") as f:
                    f.write(damage(bytes_))
            code, report, err = r.level(data, 2, ["--online"])
            cases += 1
            saved += code == 0
            ok = r.check("damaged", code in (0, 1) and report is not None, f"{target} {name}: exit {code}")
            if ok and code == 0:
                s = stored(data)
                ok = r.check("damaged", report["progress_saved"] and s is not None and s[0] >= 11,
                             f"{target} {name}: said it saved, store holds {s}")
                ok = r.check("damaged", report["cloud_level_reached"] == 11,
                             f"{target} {name}: cloud holds {report['cloud_level_reached']}") and ok
            good += ok
            shutil.rmtree(data, ignore_errors=True)
    return (f"damaged: {good} of {cases} damaged-file runs ended without a crash and saved what they said they saved "
            f"({saved} saved to the device and the cloud)")


def mount(args):
    return subprocess.run(["mount"] + args, capture_output=True).returncode == 0


def full(r):
    if os.geteuid() != 0:
        return "full: skipped (needs root for a small disk)"
    runs = good = saved = 0
    for size in ("48k", "96k", "160k", "256k", "512k", "2m"):
        data = tempfile.mkdtemp(prefix="velbrin_fault_full_")
        if not mount(["-t", "tmpfs", "-o", f"size={size}", "tmpfs", data]):
            return "full: skipped (no tmpfs)"
        try:
            code, report, err = r.level(data, 1)
            runs += 1
            s = stored(data)
            saved += code == 0
            if code == 0:
                ok = r.check("full", report["progress_saved"] and s is not None and s[0] >= 10,
                             f"{size}: exit 0 but the store holds {s}")
            else:
                ok = r.check("full", report is None or report["progress_saved"] is False,
                             f"{size}: failed run reported progress_saved true")
            good += ok
        finally:
            subprocess.run(["umount", "-l", data])
            shutil.rmtree(data, ignore_errors=True)
    return (f"full: {good} of {runs} runs on small disks (48k to 2m) reported exactly what reached the disk "
            f"({saved} saved and exited 0, {runs - saved} could not and exited 1)")


def readonly(r):
    if os.geteuid() != 0:
        return "readonly: skipped (needs root for a read-only mount)"
    data = tempfile.mkdtemp(prefix="velbrin_fault_ro_")
    r.level(data, 1)
    before = stored(data)
    if not (mount(["--bind", data, data]) and mount(["-o", "remount,bind,ro", data])):
        return "readonly: skipped (no bind mount)"
    try:
        code, report, err = r.level(data, 2)
    finally:
        subprocess.run(["umount", "-l", data])
    ok = r.check("readonly", code != 0 and report is not None and report["progress_saved"] is False,
                 f"exit {code}, report {report and report['progress_saved']}")
    ok = r.check("readonly", report is not None and report["level_reached"] >= before[0],
                 "the store's progress was not read") and ok
    ok = r.check("readonly", stored(data) == before, "the read-only store changed") and ok
    shutil.rmtree(data, ignore_errors=True)
    return f"readonly: {'1 of 1' if ok else '0 of 1'} read-only runs failed, said so and kept the store"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=22)
    args = parser.parse_args()
    r = Round(os.path.join(args.build, "app", "velbrin"))
    rng = random.Random(args.seed)
    for line in (kills(r, args.kills, rng), damaged(r), full(r), readonly(r)):
        print(line, flush=True)
    for f in r.failures:
        print("FAILED", f)
    return 1 if r.failures else 0


if __name__ == "__main__":
    sys.exit(main())
