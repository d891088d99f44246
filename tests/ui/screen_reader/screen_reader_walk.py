"""Reads Quarn's two windows through the accessibility bus, as a screen reader does, and checks
what it would call every control that takes the focus, and the About window's picture.

Run with the program already started on the same session bus; exits 1 with a list of every
control heard wrong, 0 when all are heard right. Every wait is bounded.
"""
import sys
import time

import pyatspi

# Seconds to wait for a window to show on the bus; generous, for a machine under load.
WINDOW_WAIT = 60


def caption_and_field(caption, role="text"):
    """A caption box and the field it names, both named by the caption."""
    return [("text", caption), (role, caption)]


def caption_and_list(caption):
    return caption_and_field(caption, "combo box")


# The main window as the eye reads it: row by row from the top, each row from the left (a beam
# row and a slab row at the same height read as one). Every control that takes the focus, as a
# screen reader must call it: a caption box by its caption, a field by the caption beside it, a
# list of a bar set by the caption and what the list holds, a button by its label.
MAIN_WINDOW = [
    caption_and_field("雨篷恒荷载(kn/m2)") + caption_and_field("集中荷载(kn)")
    + caption_and_field("弯矩M(knm)"),
    caption_and_field("雨篷活荷载(kn/m2)") + caption_and_list("混凝土强度")
    + caption_and_field("剪力V(kn)"),
    caption_and_field("雨篷出挑长度(m)") + caption_and_list("钢筋等级")
    + caption_and_field("配筋AS(mm2)"),
    caption_and_field("雨逢板厚度(mm)") + caption_and_field("保护层厚(mm)")
    + caption_and_field("理论最小配筋率%"),
    [("text", "实配钢筋"), ("combo box", "实配钢筋 直径(mm)"), ("text", "@"),
     ("combo box", "实配钢筋 间距(mm)")],
    caption_and_list("雨篷梁宽b(mm)") + caption_and_field("跨中弯矩M(kn m)"),
    caption_and_field("As(mm2)"),
    caption_and_list("雨篷梁高h(mm)") + caption_and_field("配筋面积AS(mm2)")
    + caption_and_field("实际配筋率%"),
    caption_and_field("雨篷梁跨度(m)")
    + [("text", "实配钢筋"), ("combo box", "实配钢筋 根数"), ("combo box", "实配钢筋 直径(mm)")],
    [("text", "计算书")],
    caption_and_field("保护层厚度(mm)") + caption_and_field("As(mm2)"),
    caption_and_field("梁上荷载(kn/m)") + caption_and_field("实际配筋率(%)"),
    [("push button", "清空结果"), ("push button", "计算")],
]

# The About window: its one control that takes the focus, and its picture.
ABOUT_WINDOW = [[("image", "Quarn 图标")], [("push button", "确定")]]


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def wait_for(what, find):
    """Calls find until it returns something, for WINDOW_WAIT seconds at most."""
    deadline = time.monotonic() + WINDOW_WAIT
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the program may still be joining the bus
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"{what} did not show on the accessibility bus within {WINDOW_WAIT} s")


def quarn():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in children(desktop) if app.name == "quarn"), None)


def window(app, role, name):
    return next((w for w in children(app)
                 if w.getRoleName() == role and w.name == name and showing(w)), None)


def heard(node, also=lambda node: False):
    """Every showing control under node that takes the focus, or that also picks, with where it
    stands: (top, left, role, name). A list's drop-down and edit field are read as the list."""
    found = []
    for child in children(node):
        if not showing(child):
            continue
        if child.getState().contains(pyatspi.STATE_FOCUSABLE) or also(child):
            box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            found.append((box.y, box.x, child.getRoleName(), child.name))
        if child.getRoleName() != "combo box":
            found.extend(heard(child, also))
    return found


def compare(window_name, expected_rows, controls):
    """The controls, row by row in reading order, against the expected rows; the faults."""
    rows = {}
    for top, left, role, name in sorted(controls):
        rows.setdefault(top, []).append((left, role, name))
    faults = []
    heard_rows = list(rows.items())
    if len(heard_rows) != len(expected_rows):
        faults.append(f"{window_name}: {len(heard_rows)} rows of controls, "
                      f"{len(expected_rows)} expected")
    for (top, row), expected in zip(heard_rows, expected_rows):
        got = [(role, name) for _, role, name in row]
        if got == expected:
            continue
        for index in range(max(len(got), len(expected))):
            heard_as = got[index] if index < len(got) else "nothing"
            wanted = expected[index] if index < len(expected) else "nothing"
            if heard_as != wanted:
                left = row[index][0] if index < len(row) else "-"
                faults.append(f"{window_name}, row at y={top}, control {index + 1} "
                              f"(x={left}): heard {heard_as}, expected {wanted}")
    return faults


def press(node):
    """Runs a control's first action, as a screen reader's user does on a menu item or button."""
    node.queryAction().doAction(0)


def find_menu_item(node, name):
    for child in children(node):
        if child.getRoleName() == "menu item" and child.name == name:
            return child
        found = find_menu_item(child, name)
        if found is not None:
            return found
    return None


def report(faults, all_right):
    """Prints every fault, or all_right when there is none; returns the reader's exit status."""
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(all_right)
    return 0


def main():
    app = wait_for("Quarn", quarn)
    main_window = wait_for("The main window", lambda: window(app, "frame", "Quarn"))
    faults = compare("main window", MAIN_WINDOW, heard(main_window))

    press(find_menu_item(main_window, "关于(abt)"))
    about = wait_for("The About window", lambda: window(app, "dialog", "关于 "))
    faults += compare("About window", ABOUT_WINDOW,
                      heard(about, lambda node: node.getRoleName() == "image"))

    return report(faults, "every control that takes the focus, and the About picture, heard by its "
                  "caption")


if __name__ == "__main__":
    sys.exit(main())
