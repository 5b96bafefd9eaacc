#!/usr/bin/python3
"""Prints what a screen reader finds in the launcher's window: one JSON line for each element that it names, acts on
or reads out, with the element's role, its name and its description. With --applications: the names of the
applications that it lists, one a line."""
import json
import sys

import pyatspi

SKIPPED_ROLES = {"filler", "section", "paragraph", "static", "text", "image", "panel", "unknown", "redundant object"}


def elements(node, depth=0):
    if node is None or depth > 60:
        return
    yield node
    for index in range(node.childCount):
        try:
            child = node.getChildAtIndex(index)
        except Exception:  # An element that went away while it was read.
            continue
        yield from elements(child, depth + 1)


def main(program):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None or program not in (application.name or "").lower():
            continue
        for element in elements(application):
            role = element.getRoleName()
            if role in SKIPPED_ROLES:
                continue
            states = element.getState()
            if not states.contains(pyatspi.STATE_SHOWING):
                continue
            print(json.dumps({"role": role, "name": element.name, "description": element.description}))


if sys.argv[1:] == ["--applications"]:
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None:
            print(application.name)
else:
    main(sys.argv[1].lower() if len(sys.argv) > 1 else "")
