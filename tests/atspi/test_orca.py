# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
"""What Orca says of rgbcut, as a blind user hears it.

On a desktop of its own (Xvfb, session bus, openbox, and the AT-SPI bus launcher given
the display, so that it leaves the bus's address on the root window as on any X11
desktop), rgbcut starts first and Orca after it. Orca speaks through speech-dispatcher
and espeak-ng into libao's null driver; its debug output, written to a terminal so that
it comes line by line, gives each spoken line as "SPEECH OUTPUT". The keyboard walks the
control panel and presses Start, in English and in German, whose locale is made in the
test's folder with localedef (speech-dispatcher does not start without it).

Usage: test_orca.py <rgbcut>
"""

import os
import pty
import re
import subprocess
import sys
import threading
import unittest
from dataclasses import dataclass

from test_atspi import TIMEOUT, Desktop, Failure, wait_for

PROGRAM = None

# SPEECH OUTPUT: 'Start push button.'{'established': False}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established")


@dataclass
class Language:
    """A language's environment and what Orca is to say in it."""
    environment: dict
    panel: str  # the control panel's title
    start: str  # the buttons' captions
    exit: str
    group: str  # the axis group's name, spoken once on entering it
    result: str  # the picture's description after a cut at 128 on the red axis
    drawing: str  # the drawing window's title
    plane: str  # the picture's description after key 1, the cut across the grey axis
    locale: str = None  # made with localedef, where the system may lack it


ENGLISH = Language({"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""},
                   "Control panel", "Start", "Exit", "Cut is perpendicular to … axis", "Red section at 128",
                   "Cut of RGB Box", "Section R + G + B = 382, a hexagon")
GERMAN = Language({"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "LANGUAGE": "de"},
                  "Bedienfeld", "Start", "Beenden", "Schnitt quer zur Achse", "Roter Schnitt bei 128",
                  "Schnitt des RGB-Würfels", "Schnitt R + G + B = 382, ein Sechseck", locale="de_DE")


def said(lines, start):
    """Whether a line begins with start, as a control's spoken line begins with its name."""
    return any(line.startswith(start) for line in lines)


class Speech:
    """The lines Orca speaks, read from its debug output as they come."""

    def __init__(self, terminal):
        self.lines = []
        self.terminal = terminal
        self.condition = threading.Condition()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        pending = b""
        while True:
            try:
                data = os.read(self.terminal, 4096)
            except OSError:  # Orca has gone
                return
            if not data:
                return
            pending += data
            *complete, pending = pending.split(b"\n")
            spoken = [m.group(1) for m in map(SPOKEN.search, (line.decode(errors="replace") for line in complete)) if m]
            with self.condition:
                self.lines.extend(spoken)
                self.condition.notify_all()

    def mark(self):
        with self.condition:
            return len(self.lines)

    def wait_for(self, what, check, since):
        """Waits until check(lines spoken since the mark) is true; returns those lines."""
        with self.condition:
            if not self.condition.wait_for(lambda: check(self.lines[since:]), TIMEOUT):
                raise Failure("Orca did not say %s; it said %r" % (what, self.lines[since:]))
            return self.lines[since:]


class OrcaTest(unittest.TestCase):

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.stop_all)

    def start_desktop(self, language):
        desktop = self.desktop
        home = desktop.dir.name
        speechd = os.path.join(home, "config", "speech-dispatcher")
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n')
        with open(os.path.join(home, ".libao"), "w") as conf:
            conf.write("default_driver=null\n")
        desktop.environment.update(language.environment, XDG_CONFIG_HOME=os.path.join(home, "config"))
        if language.locale:
            locales = os.path.join(home, "locale")
            os.makedirs(locales)
            subprocess.run(["localedef", "-i", language.locale, "-f", "UTF-8",
                            os.path.join(locales, language.locale + ".UTF-8")], check=True, timeout=TIMEOUT * 3)
            desktop.environment["LOCPATH"] = locales
        desktop.start_x()
        desktop.start_session_bus()
        desktop.start_window_manager()
        desktop.start_accessibility()

    def start_orca(self):
        terminal, orca_side = pty.openpty()
        self.desktop.start(["orca", "--user-prefs", os.path.join(self.desktop.dir.name, "orca"),
                            "--debug-file", "/dev/stdout"], self.desktop.with_display(), stdout=orca_side)
        os.close(orca_side)
        self.addCleanup(os.close, terminal)
        return Speech(terminal)

    def run_xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.desktop.with_display(), capture_output=True,
                                text=True, timeout=TIMEOUT * 2)

    def xdotool(self, *arguments):
        done = self.run_xdotool(*arguments)
        self.assertEqual(done.returncode, 0, done.stderr)

    def shown_window(self, title):
        """The id of the shown window of that title, once there is one.

        xdotool walks the window tree and asks each window for its attributes; a window
        that goes in between, as passing windows of the program and of the window manager
        do, ends the walk with BadWindow: the window sought is then not found yet."""
        def search():
            done = self.run_xdotool("search", "--onlyvisible", "--name", "^%s$" % title)
            if done.returncode == 0:
                return done.stdout.split()[0]
            # Not found: status 1 and nothing said; a window gone mid-walk: BadWindow.
            if done.stderr and "BadWindow" not in done.stderr:
                raise Failure("xdotool search failed: " + done.stderr)
            return None
        return wait_for("a shown window titled %r" % title, search, TIMEOUT * 2)

    def press(self, speech, key, what, check):
        since = speech.mark()
        self.xdotool("key", key)
        return speech.wait_for(what, check, since)

    def walk_the_panel(self, language):
        self.start_desktop(language)
        self.desktop.start([PROGRAM], self.desktop.with_display())
        self.shown_window(language.panel)

        # Orca comes after rgbcut: it turns accessibility on, and rgbcut must follow.
        speech = self.start_orca()
        speech.wait_for("that it is on", lambda lines: lines, 0)
        since = speech.mark()
        self.xdotool("windowactivate", "--sync", self.shown_window(language.panel))
        speech.wait_for("the panel's title and Start", lambda lines: said(lines, language.panel) and
                        said(lines, language.start), since)

        # Exit, then the axis group: its sentence once.
        self.press(speech, "Tab", "Exit", lambda lines: said(lines, language.exit))
        heard = self.press(speech, "Tab", "the axis group", lambda lines: any(language.group in l for l in lines))
        spoken = " ".join(heard)
        self.assertEqual(spoken.count(language.group.split(" … ")[0]), 1, heard)

        # The coordinate: its whole value wherever it is said.
        heard = self.press(speech, "Tab", "the coordinate", lambda lines: sum(re.match(r"\d", l) is not None
                                                                              for l in lines) >= 2)
        self.assertEqual([re.match(r"\d+", l).group() for l in heard if re.match(r"\d", l)], ["128", "128"], heard)

        # Start, and what the cut drew.
        self.press(speech, "Tab", "Start", lambda lines: said(lines, language.start))
        self.press(speech, "space", "the cut's result", lambda lines: any(language.result in l for l in lines))

        # In the drawing window, the cut across the grey axis: the plane and its shape.
        self.xdotool("windowactivate", "--sync", self.shown_window(language.drawing))
        self.press(speech, "1", "the plane's section", lambda lines: any(language.plane in l for l in lines))

    def test_english(self):
        self.walk_the_panel(ENGLISH)

    def test_german(self):
        self.walk_the_panel(GERMAN)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
