# What a screen reader finds in the game's window, read through the real
# AT-SPI bus: prints the tree, checks names (a verified record's row reads
# its ✓), roles, gauge values and the status text at start, presses START
# through the bus, and checks again a few ticks into the flight. Exits 1 on
# any failed check.
import sys
import time

import pyatspi

sys.path.insert(0, __import__("os").path.dirname(__file__))
from atspi_game import check, failures, find_window, walk  # noqa: E402


def describe(node):
    role = node.getRoleName()
    line = f"{role} \"{node.name}\""
    try:
        value = node.queryValue()
        line += f" value={value.currentValue:g} ({value.minimumValue:g}..{value.maximumValue:g})"
    except NotImplementedError:
        pass
    if role in ("status bar",):
        text = node.queryText()
        line += f" text=\"{text.getText(0, -1)}\""
    states = node.getState()
    if states.contains(pyatspi.STATE_CHECKABLE):
        line += " checked" if states.contains(pyatspi.STATE_CHECKED) else " unchecked"
    if node.description:
        line += f" — {node.description}"
    return line


def by(nodes, role, name):
    found = [n for _, n in nodes if n.getRoleName() == role and n.name == name]
    check(len(found) == 1, f"one {role} named {name!r}, found {len(found)}")
    return found[0] if found else None


def gauge_values(nodes):
    return {name: by(nodes, "progress bar", name).queryValue().currentValue
            for name in ("残りエネルギー", "スピード", "月面モニター")}


window = find_window()
nodes = walk(window)
print("== the accessible tree at start")
for depth, node in nodes:
    print("  " * depth + describe(node))

check(gauge_values(nodes) == {"残りエネルギー": 100, "スピード": 0, "月面モニター": 0},
      f"gauges at start: {gauge_values(nodes)}")
for name in ("残りエネルギー", "スピード", "月面モニター"):
    value = by(nodes, "progress bar", name).queryValue()
    check((value.minimumValue, value.maximumValue) == (0, 100), f"{name} ranges 0..100")
status = by(nodes, "status bar", "月面基地からのメッセージ")
check(status.queryText().getText(0, -1) == "", "the status box is empty at start")
by(nodes, "animation", "飛行画面")
rows = ("初級 Name Ace Score 82 リプレイで確認済み", "中級 Name ****** Score 0", "上級 Name ****** Score 0")
for line in rows:
    row = by(nodes, "label", line)
    check(row is not None and row.childCount == 0, f"the row {line!r} is read as one line, its ✓ too")
start = by(nodes, "push button", "START")
engine = by(nodes, "push button", "ON")
check(engine is not None and not engine.getState().contains(pyatspi.STATE_CHECKED),
      "ON, the engine's switch, is not checked before a flight")
by(nodes, "push button", "OFF")
# The flight's announcements: notifications that say nothing until shown.
check(len([n for _, n in nodes if n.getRoleName() == "notification"]) > 0, "no notification to announce with")
level_frame = by(nodes, "panel", "LEVEL")
options = [child.name for child in level_frame if child is not None] if level_frame else []
check(options == ["初 級", "中 級", "上 級"], f"the LEVEL group holds the three options, found {options}")
for name in ("初 級", "中 級", "上 級"):
    by(nodes, "radio button", name)
voice = by(nodes, "menu item", "音声: ON")
check(voice is not None and voice.getState().contains(pyatspi.STATE_CHECKED), "the voice switch reads as checked")
check(start is not None and "Enter" in start.description, "START tells its key")
unnamed = [describe(n) for _, n in nodes
           if not n.name and n.getRoleName() not in ("filler", "menu bar", "panel", "status bar", "separator",
                                                     "notification")]
check(not unnamed, f"unnamed nodes: {unnamed}")

# START through the bus, as a screen reader user would press it, while
# listening to what the status box announces: fifteen ticks of the same
# text are one announcement.
from gi.repository import GLib  # noqa: E402

announced = []


def on_text(event):
    if event.source is not None and event.source.name == "月面基地からのメッセージ":
        announced.append((event.type, event.any_data))


pyatspi.Registry.registerEventListener(on_text, "object:text-changed")
GLib.timeout_add(200, lambda: start.queryAction().doAction(0) and False)
GLib.timeout_add(1700, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed")
print("== the status box announced", announced)
inserted = [data for kind, data in announced if kind.startswith("object:text-changed:insert") and data]
check(inserted == ["Fast! Fast!"], f"one announcement of Fast! Fast!, heard {inserted}")
nodes = walk(window)
values = gauge_values(nodes)
print("== a few ticks into the flight")
for depth, node in nodes:
    if node.getRoleName() in ("progress bar", "status bar"):
        print("  " + describe(node))
check(values["残りエネルギー"] == 100, f"the fuel is still full: {values}")
check(values["スピード"] == 100, f"free fall reads as the top of the speed gauge: {values}")
check(0 < values["月面モニター"] < 100, f"the monitor shows the descent: {values}")
status = by(nodes, "status bar", "月面基地からのメッセージ")
check(status.queryText().getText(0, -1) == "Fast! Fast!", "the status box says Fast! Fast!")

# ON pressed through the bus: the switch reads as checked while it burns.
engine.queryAction().doAction(0)
time.sleep(0.5)
check(engine.getState().contains(pyatspi.STATE_CHECKED), "ON is not checked while the engine burns")

if failures:
    sys.exit(1)
print("PASS")
