"""Tours Quarn's windows with Orca, the screen reader, as a blind engineer does: the keys go in
through the X server (xdotool) and what Orca says is read from its log. Checks that Orca names
every control that takes the focus by its caption and kind on every visit, three times round the
main window; that no value is said to be deleted on the way (the thickness follows the length as
the focus leaves it); that the message box on a bad input is read with its text; and that the
About window's title, version and warning are read as it opens.

Run with the program already started on the same session bus and display, under a window manager;
starts Orca itself (start_orca.py). Exits 1 with a list of every fault, 0 when all are heard right.
Every wait is bounded: Orca takes each change as an event and answers in its own time.
"""
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

import screen_reader_walk as walk

ROUNDS = 3
# The main window's tab order: 58 controls, of which the two frames take no focus.
TAB_STOPS = 56
# Seconds for Orca to start, and to present what one key changed, on a machine under load.
ORCA_START = 60
STEP_WAIT = 30

# Orca writes these lines once its main loop runs, and when it has presented a focus event (or
# found it presented already).
ORCA_STARTED = b"ORCA: Starting ATSPI registry"
FOCUS_PRESENTED = b"^^^^^ PROCESS OBJECT EVENT focus: ^^^^^\n"
FOCUS_EVENT = re.compile(
    r"OBJECT EVENT: focus: .*\n\s+app\.name='[^']*' name='(.*)' role='([^']*)'")
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.DOTALL)

# The box a bad input brings, and the About window's texts beside its description.
BAD_DEAD_LOAD = ["输入错误", "“雨篷恒荷载(kn/m2)”中的内容不是有效的数字，请重新输入。"]
ABOUT_TEXTS = ["Quarn", "版本 0.1.a", "警告: 本软件计算结果仅供设计者参考，用于工程前请核对。"]


class Orca:
    """Orca running on this session's buses, and what its log has said since a mark."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca.log")
        here = os.path.dirname(os.path.abspath(__file__))
        environment = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                           XDG_DATA_HOME=os.path.join(folder, "data"), GSETTINGS_BACKEND="memory")
        self.output = open(os.path.join(folder, "orca.out"), "w")
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(here, "start_orca.py"), os.path.join(folder, "prefs"),
             self.log], env=environment, stdout=self.output, stderr=subprocess.STDOUT)
        self.mark = 0

    def text(self):
        try:
            with open(self.log, "rb") as log:
                log.seek(self.mark)
                return log.read()
        except FileNotFoundError:
            return b""

    def wait(self, what, done, seconds):
        """Waits until done(what the log said since the mark) returns an end offset in it; moves the
        mark there and returns what lay before. Exits the tour when the time runs out."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            said = self.text()
            end = done(said)
            if end is not None:
                self.mark += end
                return said[:end].decode("utf-8", errors="replace")
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        self.stop()
        with open(self.log, encoding="utf-8", errors="replace") as log:
            print("".join(log.readlines()[-80:]))
        with open(self.output.name, encoding="utf-8", errors="replace") as output:
            print(output.read())
        sys.exit(f"Orca did not {what} within {seconds} s (the end of its log and its output "
                 "above)")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.output.close()


def found(line, said):
    """Where line ends in what Orca said, or None."""
    at = said.find(line)
    return None if at < 0 else at + len(line)


def focus_presented(said):
    return found(FOCUS_PRESENTED, said)


def press(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True, timeout=10)


def step(orca, *keys, reaching=None, act=None):
    """Presses the keys (or runs act) and waits until Orca has presented the focus that moves, or
    the focus reaching(name, role) accepts; returns its name, its role and every utterance on the
    way."""
    if act:
        act()
    else:
        press(*keys)
    said = ""
    while True:
        said += orca.wait(f"present the focus after {' '.join(keys) or 'that'}", focus_presented,
                          STEP_WAIT)
        name, role = FOCUS_EVENT.findall(said)[-1]
        if reaching is None or reaching(name, role):
            return name, role, UTTERANCE.findall(said)


def named(name, role, utterances):
    """Whether one utterance names the control and its kind, as "caption text." does."""
    return any(name in u and u.rstrip(".").endswith(role) for u in utterances)


def unheard(texts, utterances):
    """The texts that no utterance holds."""
    return [text for text in texts if not any(text in u for u in utterances)]


def tour(orca, main_window):
    faults = []
    heard = 0
    for round_number in range(1, ROUNDS + 1):
        for stop in range(1, TAB_STOPS + 1):
            name, role, utterances = step(orca, "Tab")
            if named(name, role, utterances):
                heard += 1
            else:
                faults.append(f"round {round_number}, Tab stop {stop} ({name}, {role}): "
                              f"heard {utterances}")
            deleted = [u for u in utterances if "deleted" in u.lower()]
            if deleted:
                faults.append(f"round {round_number}, Tab stop {stop} ({name}): heard {deleted}")
    print(f"Orca named {heard} of {ROUNDS * TAB_STOPS} Tab stops by caption and kind")

    # Back at the dead load, its text selected: deleted, it is no number, and Calculate says so.
    press("BackSpace")
    step(orca, *["Tab"] * 7, reaching=lambda name, role: name == "计算")
    _, _, utterances = step(orca, "space", reaching=lambda name, role: name == "确定")
    faults += [f"message box on a bad input: not heard {text!r} in {utterances}"
               for text in unheard(BAD_DEAD_LOAD, utterances)]
    step(orca, "Return", reaching=lambda name, role: name == "计算")

    # The About window opens through its menu item's action: what is read when it opens is
    # checked here, not the menus.
    about = walk.find_menu_item(main_window, "关于(abt)")
    _, _, utterances = step(orca, act=lambda: walk.press(about),
                            reaching=lambda name, role: name == "确定")
    faults += [f"About window: not heard {text!r} in {utterances}"
               for text in unheard(ABOUT_TEXTS, utterances)]
    step(orca, "Return", reaching=lambda name, role: name == "计算")
    return faults


def main():
    if importlib.util.find_spec("orca") is None or shutil.which("xdotool") is None:
        print("Orca or xdotool is not installed (Debian packages orca, xdotool); test skipped")
        return 77
    app = walk.wait_for("Quarn", walk.quarn)
    main_window = walk.wait_for("The main window, active,", lambda: next(
        (w for w in walk.children(app) if w.name == "Quarn"
         and w.getState().contains(pyatspi.STATE_ACTIVE)), None))
    with tempfile.TemporaryDirectory() as folder:
        orca = Orca(folder)
        try:
            orca.wait("start", lambda said: found(ORCA_STARTED, said), ORCA_START)
            faults = tour(orca, main_window)
        finally:
            orca.stop()
    return walk.report(faults, "Orca names every Tab stop on every visit, and reads the message "
                       "box and the About window")


if __name__ == "__main__":
    sys.exit(main())
