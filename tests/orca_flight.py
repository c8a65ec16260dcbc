# A blind player's flight, and what Orca said during it. The pilot reads the
# gauges through the accessibility bus (as a screen reader's own reading
# would) and works the engine by keys through XTEST: it falls until the
# descent monitor shows 34 %, burns down to a speed of 3, then coasts up to
# 11 and burns down to 3 again until the lander is down (keys relayed
# through the screen reader may come most of a second late) (few presses: each
# rounds the lander's place to a whole pixel, which shows for a tick as
# another speed),
# presses G once on the way, and closes the outcome box with Enter.
#   orca_flight.py ORCA_DEBUG_LOG [TRANSCRIPT]
# Then checks Orca's log: each gauge said with its name and a value, each
# status message once per change, the engine going on and off, the outcome,
# and no gauge read out more than once a second on average.
import re
import sys
import time

sys.path.insert(0, __import__("os").path.dirname(__file__))
import x11_control as x  # noqa: E402
from atspi_game import check, failures, find_window, walk  # noqa: E402

GAUGES = ("残りエネルギー", "月面モニター", "スピード")
# A listener takes in about one name and number a second; with three gauges
# that is the most the gauges may say, each, on average over the flight.
MOST_PER_SECOND = 1.0

log_path = sys.argv[1]
transcript_path = sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] else None
window = find_window()
nodes = [node for _, node in walk(window)]
gauge = {n.name: n.queryValue() for n in nodes if n.getRoleName() == "progress bar"}
status_text = [n for n in nodes if n.getRoleName() == "status bar"][0].queryText()

display = x.open_display()
found = x.windows(display, "VESK")
if not found:
    sys.exit("the game's window is not on the X server")
x.focus(display, found[0][0])
x.auto_repeat(display, False)  # a held key is one press and one release
time.sleep(3)  # Orca reads the window that got the focus

statuses = []  # each status the box showed, in order, as the pilot saw it
engine = False


def engine_to(on):
    global engine
    if on != engine:
        x.key_event(display, "space", on)
        engine = on


try:
    x.key(display, "Return")
    phase = "fall"
    read_at = None
    deadline = time.time() + 150
    while time.time() < deadline:
        if len(x.windows(display, "VESK")) >= 2:
            break  # the outcome box
        try:
            monitor = gauge["月面モニター"].currentValue
            speed = gauge["スピード"].currentValue
            status = status_text.getText(0, -1)
        except Exception:
            time.sleep(0.02)
            continue
        if status and (not statuses or statuses[-1] != status):
            statuses.append(status)
        if phase == "fall" and monitor >= 34:
            engine_to(True)
            phase = "brake"
        elif phase == "brake" and status == "Good" and speed < 3:
            engine_to(False)
            phase = "hover"
            read_at = time.time() + 0.3
        elif phase == "hover":
            if speed > 11:
                engine_to(True)
            elif speed < 3:
                engine_to(False)
            if read_at and time.time() >= read_at:
                x.key(display, "g")
                read_at = None
        time.sleep(0.02)
    engine_to(False)
    landed_box = len(x.windows(display, "VESK")) >= 2
    check(landed_box, "no outcome box within 150 s")
    time.sleep(4)  # Orca reads the box
    if landed_box:
        x.key(display, "Return")
        time.sleep(1)
finally:
    x.auto_repeat(display, True)

# What Orca said: "HH:MM:SS.micro - SPEECH OUTPUT: 'text'{voice}".
# A text of several lines goes on in indented lines.
spoken = []
with open(log_path, encoding="utf-8", errors="replace") as log:
    whole = log.read()
for m in re.finditer(r"^(\d+):(\d+):(\d+\.\d+) - SPEECH OUTPUT: '(.*?)' ?(\{[^}\n]*\})?[ ]*$", whole, re.M | re.S):
    seconds = int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))
    spoken.append((seconds, re.sub(r"\n\s*", " ", m.group(4))))
start = spoken[0][0] if spoken else 0
lines = [f"{t - start:7.2f}  {text}" for t, text in spoken]
print("== what Orca said")
print("\n".join(lines))
if transcript_path:
    with open(transcript_path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")

print("== the status box showed", statuses)


def is_read_all(text):
    return all(name in text for name in GAUGES)


flight = [(t, text) for t, text in spoken if not is_read_all(text)]
for name in GAUGES:
    check(any(re.search(re.escape(name) + r" \d+%", text) for _, text in spoken),
          f"Orca never said {name} with its value")
check(any(is_read_all(text) for _, text in spoken), "G read out no three gauges at once")

heard = []  # the status messages in what Orca said, in order
for _, text in flight:
    for part in re.split("[、.]", text):
        part = part.replace("notification", "").strip()
        if part in ("Good", "Fast! Fast!", "OK ?"):
            heard.append(part)
check(statuses[:2] == ["Fast! Fast!", "Good"], f"the flight showed {statuses}, not Fast! Fast! and then Good")
check(heard == statuses, f"the status messages were heard as {heard}; the box showed {statuses}")

check(any("エンジン点火" in text for _, text in spoken), "Orca never said the engine went on")
check(any("エンジン停止" in text for _, text in spoken), "Orca never said the engine went off")
outcome = [t for t, text in spoken if "着陸成功です" in text or "着陸失敗です" in text]
check(outcome, "Orca did not read the outcome's box")
check(any("着陸成功です" in text for _, text in spoken), "the flight did not land")

first = next((t for t, text in flight if "Fast! Fast!" in text), None)
if first is not None and outcome:
    seconds = outcome[0] - first
    print(f"== gauge readings per second over the {seconds:.1f} s flight")
    for name in GAUGES:
        count = sum(1 for t, text in flight if first <= t <= outcome[0] and name in text)
        rate = count / seconds if seconds > 0 else 0
        print(f"  {name}: {count} ({rate:.2f}/s)")
        check(rate < MOST_PER_SECOND, f"{name} was read {rate:.2f} times a second")
    unnamed = sum(1 for t, text in flight if first <= t <= outcome[0] and "percent" in text.lower()
                  and not any(name in text for name in GAUGES))
    print(f"  unnamed progress bar readings: {unnamed} ({unnamed / seconds:.2f}/s)")
else:
    check(False, "no flight between a Fast! Fast! and the outcome in what Orca said")

if failures:
    sys.exit(1)
print("PASS")
