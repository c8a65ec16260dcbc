# What the screen-reader tests share: finding the game's window on the
# AT-SPI bus, walking its tree, and collecting failed checks.
import sys
import time

import pyatspi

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


def walk(node, depth=0, out=None):
    """Every object under node, with its depth, in tree order."""
    out = [] if out is None else out
    out.append((depth, node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out)
    return out
