#!/usr/bin/python3
"""The real program's window as a screen reader and a keyboard user meet it, through the
accessibility bus: every control has a name, Tab reaches each one in order, the status and
channel labels tell their current text while a stream plays, and M mutes.

Run inside `dbus-run-session` and `xvfb-run`: accessibility_test.py BUILD_DIR
"""
import http.server
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import threading
import time
import wave

import pyatspi

BUILD = os.path.abspath(sys.argv[1])
PROGRAM = os.path.join(BUILD, "src/app/tellvane")
CATALOG_TOOL = os.path.join(BUILD, "tools/tellvane-catalog")

# The controls in Tab order, by role and accessible name (the Start caption follows the player).
# Checkable buttons are check boxes to a screen reader. The drop-down's accessible name is its
# current entry (Qt shows the chosen text there), so it is found by its description.
TAB_ORDER = [
    ("check box", "Favorites"), ("combo box", "Category"), ("push button", "Search"), ("push button", "Filter"),
    ("push button", "Update"), ("push button", "Add"), ("combo box", "Countries"), ("combo box", "Source"),
    ("table", "Channels"),
    (None, "http://127.0.0.1:8808/"), ("push button", "Enter to full screen"), ("push button", "START CHANNEL"),
    ("push button", "Previous channel"), ("push button", "Next channel"),
    ("slider", "Volume"), ("check box", "Mute"), ("push button", "Sleep timer"),
]


def fail(message):
    print("FAIL:", message, flush=True)
    sys.exit(1)


def wait_for(what, probe, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def write_tone(path):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(22050)
        frames = b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / 22050)))
                          for i in range(22050 * 30))
        out.writeframes(frames)


def serve(folder):
    handler = lambda *a, **k: http.server.SimpleHTTPRequestHandler(*a, directory=folder, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def walk(node, skip_table_cells=True):
    yield node
    if skip_table_cells and node.getRoleName() == "table":
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, skip_table_cells)


def label_of(node):
    """The name a control is known by here: the drop-downs by their descriptions."""
    if node.getRoleName() == "combo box" and node.description == "Country filter":
        return "Countries"
    if node.getRoleName() == "combo box" and node.description == "Source filter":
        return "Source"
    if node.getRoleName() == "combo box" and node.description == "Category":
        return "Category"
    return node.name


def find(frame, role, name):
    for node in walk(frame):
        if label_of(node) == name and (role is None or node.getRoleName() == role):
            return node
    return None


def focused(frame):
    """The control with the keyboard focus. The list's current cell keeps its focused state after
    the focus has left the list, so a control outside the list wins over a cell."""
    for node in walk(frame):
        if node.getRoleName() != "table" and node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    for node in walk(frame):
        if node.getRoleName() == "table":
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
            for cell in walk(node, skip_table_cells=False):
                if cell.getState().contains(pyatspi.STATE_FOCUSED):
                    return node
    return None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    time.sleep(0.3)


def main():
    work = tempfile.mkdtemp(prefix="tellvane-a11y-")
    media = os.path.join(work, "media")
    os.makedirs(media)
    write_tone(os.path.join(media, "tone.wav"))
    server = serve(media)
    stream = "http://127.0.0.1:%d/tone.wav" % server.server_address[1]

    source = {
        "version": time.strftime("%Y%m%d%H%M"),
        "countries": [{"id": 1, "name": "Local"}],
        "genres": [{"id": 1, "name": "Test signals"}],
        "tv": [{"id": 1, "name": "Loopback Tone", "url": stream, "bitrate": 128, "type_id": 1,
                "homepage": "http://127.0.0.1/", "country_id": 1, "genre_id": 1, "comment": "tone"},
               {"id": 2, "name": "A Silent One", "url": stream + "?other", "bitrate": 64, "type_id": 1,
                "homepage": "http://127.0.0.1/", "country_id": 1, "genre_id": 1, "comment": "first row"}],
        "radio": [], "video": [],
    }
    data_home = os.path.join(work, "data")
    os.makedirs(os.path.join(data_home, "Tellvane"))
    with open(os.path.join(work, "source.json"), "w") as out:
        json.dump(source, out)
    subprocess.run([CATALOG_TOOL, "pack", os.path.join(work, "source.json"), "-o",
                    os.path.join(data_home, "Tellvane", "channels.dat")], check=True)

    env = dict(os.environ, XDG_DATA_HOME=data_home, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_RUNTIME_DIR=os.path.join(work, "run"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    # The X server may still be coming up when this script starts.
    wait_for("the X display", lambda: subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True)
             .returncode == 0)
    # A shared machine's X server sometimes refuses the first connection: start again then.
    for _ in range(3):
        program = subprocess.Popen([PROGRAM], env=env)
        try:
            program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            break
    try:
        run_checks()
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
        server.shutdown()


def run_checks():
    desktop = pyatspi.Registry.getDesktop(0)

    def the_frame():
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == "tellvane":
                for j in range(app.childCount):
                    child = app.getChildAtIndex(j)
                    if child is not None and child.getRoleName() == "frame":
                        return child
        return None

    frame = wait_for("the main window on the accessibility bus", the_frame)
    status = wait_for("the Status label", lambda: find(frame, "label", "Status"))
    channel = find(frame, "label", "Channel")
    if channel is None:
        fail("no Channel label")
    wait_for("the status 'Stopped'", lambda: status.description == "Stopped")
    if channel.description != "No channel":
        fail("channel label tells %r" % channel.description)

    # Every control by role and name.
    for role, name in TAB_ORDER:
        if name == "START CHANNEL":
            continue  # caption follows the player state, checked below
        if find(frame, role, name) is None:
            fail("no %s named %r" % (role, name))

    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Tellvane - ", "windowfocus", "--sync"], check=False)
    time.sleep(0.5)
    # Tab visits the controls in order, whatever has the focus first.
    visited = []
    for _ in range(2 * len(TAB_ORDER)):
        key("Tab")
        node = focused(frame)
        visited.append(label_of(node) if node is not None else None)
    names = [name for _, name in TAB_ORDER]
    start = visited.index("Favorites") if "Favorites" in visited else fail("Tab never reached Favorites: %s" % visited)
    cycle = visited[start:start + len(names)]
    expected = [n if n != "START CHANNEL" else cycle[names.index("START CHANNEL")] for n in names]
    if cycle != expected or not cycle[names.index("START CHANNEL")].endswith("CHANNEL"):
        fail("Tab order %s, expected %s" % (cycle, names))
    print("Tab order:", cycle, flush=True)

    # In the list (sorted by name, "A Silent One" first): Down chooses the second channel, Return
    # plays it; the labels tell it.
    while focused(frame) is None or label_of(focused(frame)) != "Channels":
        key("Tab")
    key("Down")
    wait_for("the channel's name", lambda: channel.description == "Loopback Tone")
    wait_for("the status 'Ready'", lambda: status.description in ("Ready", "Opening media", "Playing"))
    key("Return")
    wait_for("the status 'Playing'", lambda: status.description == "Playing", timeout=30)
    print("Status while playing:", status.description, "| channel:", channel.description, flush=True)

    # M mutes: the Mute button is checked and the volume is 0.
    mute = find(frame, None, "Mute")
    if mute.getState().contains(pyatspi.STATE_CHECKED):
        fail("Mute checked before muting")
    key("m")
    wait_for("Mute checked", lambda: mute.getState().contains(pyatspi.STATE_CHECKED))
    volume = find(frame, "slider", "Volume").queryValue()
    if volume.currentValue != 0:
        fail("volume %s after mute" % volume.currentValue)
    # Space in the list stops.
    while label_of(focused(frame)) != "Channels":
        key("Tab")
    key("space")
    wait_for("the status after Space", lambda: status.description in ("Stopped", "Paused"))
    print("Status after Space:", status.description, flush=True)
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
