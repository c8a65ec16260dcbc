# The game started in an English desktop session (LANGUAGE=en), read through
# the real AT-SPI bus: the gauges, the status bar, the level options and the
# menus carry English names, and no name or description left in the tree is
# Japanese but the language menu's own. Exits 1 on any failed check.
import re
import sys
import time

import pyatspi

JAPANESE = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def find_window():
    deadline = time.time() + 30
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            for window in app or []:
                if window is not None and window.name == "VESK":
                    return window
        time.sleep(0.2)
    sys.exit("no window named VESK on the accessibility bus")


def walk(node, out):
    out.append(node)
    for child in node:
        if child is not None:
            walk(child, out)
    return out


nodes = walk(find_window(), [])
names = {(n.getRoleName(), n.name) for n in nodes}
for expected in [("progress bar", "Fuel left"), ("progress bar", "Speed"), ("progress bar", "Moon monitor"),
                 ("status bar", "From the moon base"), ("radio button", "Easy"), ("radio button", "Middle"),
                 ("radio button", "Hard"), ("push button", "START")]:
    check(expected in names, f"{expected} in the tree")
for node in nodes:
    for text in (node.name, node.description):
        if text and JAPANESE.search(text) and text not in ("言語 / Language", "日本語"):
            check(False, f"{node.getRoleName()} has Japanese left: {text!r}")
print(f"{len(nodes)} objects read")
sys.exit(1 if failures else 0)
