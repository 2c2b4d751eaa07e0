"""Finishes the web build's site folder after each link: the home-screen icons, the service
worker (its cache named by a digest of the game's files, so a rebuilt game is a new cache), the
sizes the loading bar weighs its parts by, and a gzip copy beside every file that shrinks, which
scripts/serve-web.sh sends to browsers that take it.

    python3 web/pack_site.py SITE_DIR
"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

WEB = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(WEB)
ICON_SIZES = (192, 512)
# What the page needs to start, all of it cached by the service worker for the next visit.
GAME_FILES = ["index.html", "index.js", "index.wasm", "index.data", "files.json", "manifest.webmanifest"] + [
    f"velbrin-{size}.png" for size in ICON_SIZES
]


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def main(site):
    subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "art", "make_icon.py"), site]
                   + [str(s) for s in ICON_SIZES], check=True, stdout=subprocess.DEVNULL)
    shutil.copyfile(os.path.join(WEB, "manifest.webmanifest"), os.path.join(site, "manifest.webmanifest"))
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in ("index.wasm", "index.data")}
    write_if_changed(os.path.join(site, "files.json"), json.dumps(sizes).encode())

    digest = hashlib.sha256()
    for name in GAME_FILES:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(WEB, "service_worker.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(GAME_FILES))
    write_if_changed(os.path.join(site, "service_worker.js"), worker.encode())

    for name in GAME_FILES + ["service_worker.js"]:
        path = os.path.join(site, name)
        with open(path, "rb") as f:
            data = f.read()
        packed = gzip.compress(data, compresslevel=9, mtime=0)
        if len(packed) < len(data) * 0.9:
            write_if_changed(path + ".gz", packed)
            shutil.copystat(path, path + ".gz")  # the server sends it only while it is this fresh
        elif os.path.exists(path + ".gz"):
            os.remove(path + ".gz")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
