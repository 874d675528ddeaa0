"""Shared pieces of the driver checks: failing loudly and reading the dumps of `dump FILE`."""
import sys


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def widget(dump, name, index=-1):
    for w in dump["widgets"]:
        if w["name"] == name and w["index"] == index:
            return w
    fail(f"no widget {name}({index}) on {dump['displayed']}")


def sounds(dump, outcome="started"):
    """The files PlayAfterCurrent requests had with this outcome, by file name, in order."""
    return [s["path"].split("\\")[-1] for s in dump["sounds"]
            if s["operation"] == "PlayAfterCurrent" and s["outcome"] == outcome]
