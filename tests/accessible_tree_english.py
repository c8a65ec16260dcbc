# The game started in an English desktop session (LANGUAGE=en), read through
# the real AT-SPI bus: the gauges, the status bar, the level options and the
# menus carry English names, and no name or description left in the tree is
# Japanese but the language menu's own. Exits 1 on any failed check.
import re
import sys

sys.path.insert(0, __import__("os").path.dirname(__file__))
from atspi_game import check, failures, find_window, walk  # noqa: E402

JAPANESE = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
nodes = [node for _, node in walk(find_window())]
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
