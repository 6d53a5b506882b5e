#!/usr/bin/python3
"""Reads the real program's windows as a screen reader does, over the AT-SPI bus (pyatspi).

usage: atspi_read.py names    the main window's push buttons, text fields and combo boxes that
                              have no name, one a line; exit 1 when there is one
       atspi_read.py menu     the name of the main window's first menu
       atspi_read.py reminder the names of a reminder window's push buttons
Each waits up to 20 seconds for its window.
"""
import sys
import time

import pyatspi

MAIN_TITLE = "Vantrel Planner"
REMINDER_TITLE_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)


def windows():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None:
                yield window


def wait_for(test, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for window in windows():
            try:
                if test(window):
                    return window
            except Exception:  # a window that closed while it was read
                pass
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 60:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1)


def shown(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def main_window():
    return wait_for(lambda w: w.name == MAIN_TITLE and w.getRole() == pyatspi.ROLE_FRAME)


def main():
    what = sys.argv[1]
    if what == "names":
        window = main_window()
        if window is None:
            print("the main window never reached the AT-SPI bus")
            return 1
        wanted = {pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_TEXT: "text field",
                  pyatspi.ROLE_ENTRY: "text field", pyatspi.ROLE_COMBO_BOX: "combo box",
                  pyatspi.ROLE_PASSWORD_TEXT: "text field"}
        # The window opens on its welcome page: each page is shown in turn by pressing its tab, as
        # a screen reader's user does, and read once its buttons are there.
        tabs = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB]
        if not tabs:
            print("the navigation bar shows no page tabs")
            return 1
        seen, unnamed = {}, []
        for tab in tabs:
            action = tab.queryAction()
            names = [action.getName(i).lower() for i in range(action.nActions)]
            if "press" not in names:
                print(f"the page tab {tab.name} cannot be pressed")
                return 1
            action.doAction(names.index("press"))
            deadline = time.time() + 20
            while True:
                found, missing = {}, []
                for node in walk(window):
                    role = node.getRole()
                    if role not in wanted or not shown(node):
                        continue
                    found[wanted[role]] = found.get(wanted[role], 0) + 1
                    if not node.name.strip():
                        missing.append(f"{tab.name}: {wanted[role]} without a name, in "
                                       f"{node.parent.name or node.parent.getRoleName()}")
                if found.get("push button", 0) >= 3 or time.time() > deadline:
                    break
                time.sleep(0.3)
            for kind, n in found.items():
                seen[kind] = seen.get(kind, 0) + n
            unnamed += missing
        print(", ".join(f"{n} {kind}s" for kind, n in sorted(seen.items())))
        for line in unnamed:
            print(line)
        return 1 if unnamed or not seen else 0
    if what == "menu":
        window = main_window()
        if window is None:
            print("the main window never reached the AT-SPI bus")
            return 1
        for node in walk(window):
            if node.getRole() == pyatspi.ROLE_MENU_BAR:
                print(node[0].name if node.childCount else "")
                return 0
        print("no menu bar")
        return 1
    if what == "reminder":
        window = wait_for(lambda w: w.getRole() in REMINDER_TITLE_ROLES and w.name != MAIN_TITLE
                          and any(n.getRole() == pyatspi.ROLE_PUSH_BUTTON for n in walk(w)), 30)
        if window is None:
            print("no reminder window reached the AT-SPI bus")
            return 1
        print(window.getRoleName() + ": " + window.name)
        for node in walk(window):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and shown(node):
                print(node.name)
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
