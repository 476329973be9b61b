# SPDX-FileCopyrightText: rgbcut authors
# SPDX-License-Identifier: MIT
"""The real program as a screen reader meets it: over AT-SPI, on a desktop of its own.

The suite starts an Xvfb, a session bus, the AT-SPI bus launcher and registry and a
window manager, turns accessibility on the way a screen reader does (org.a11y.Status
IsEnabled), then starts rgbcut with no override and reads its tree, follows its
focus events, makes a cut through AT-SPI alone and ends it with Exit; and turns
accessibility on only after rgbcut has started, as a screen reader started later does.

Usage: test_atspi.py <rgbcut> <rgbcut_shows_section>
"""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
SHOWS_SECTION = None

TIMEOUT = 20.0  # seconds: the machine is slow and shared
POLL = 0.02

PANEL_TITLE = "Control panel"
DRAWING_TITLE = "Cut of RGB Box"
AXIS_GROUP = "Cut is perpendicular to … axis"
# The picture's menu: each entry and its shortcut as AT-SPI gives it.
EXPECTED_MENU = [("Copy", "Ctrl+C"), ("Save picture…", "Ctrl+S"), ("Zoom in", "Ctrl++"), ("Zoom out", "Ctrl+-"),
                 ("Actual size", "Ctrl+0"), ("Cut", ""), ("Play", "Space"), ("Find a colour…", "Ctrl+F"),
                 ("Show the cube", "C")]


class Failure(Exception):
    pass


def wait_for(what, check, timeout=TIMEOUT, pump=None):
    """Polls check() until it gives a true value, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(POLL)


# Looked up here, not in a forked child: loading a library there can deadlock, since the
# suite runs D-Bus threads by the time it starts the program.
_prctl = ctypes.CDLL("libc.so.6", use_errno=True).prctl


def die_with_parent():
    """Children are killed when the suite dies, however it ends."""
    PR_SET_PDEATHSIG = 1
    _prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Desktop:
    """The processes of a desktop, each in its own process group so that what it
    starts in turn (the launcher's accessibility bus) ends with it."""

    def __init__(self):
        self.dir = tempfile.TemporaryDirectory(prefix="rgbcut-atspi-")
        self.processes = []
        self.environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.dir.name,
            "XDG_RUNTIME_DIR": self.dir.name,
            # The launcher keeps IsEnabled in GSettings: in memory, not in the user's settings.
            "GSETTINGS_BACKEND": "memory",
        }

    def start(self, arguments, environment=None, **options):
        with open(os.path.join(self.dir.name, os.path.basename(arguments[0]) + ".log"), "ab") as log:
            process = subprocess.Popen(arguments, env=environment or self.environment,
                                       stdout=options.pop("stdout", log), stderr=log, start_new_session=True,
                                       preexec_fn=die_with_parent, **options)
        self.processes.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(TIMEOUT)
        # What the process started in its group, such as the launcher's bus, goes too.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        if process.stdout:
            process.stdout.close()

    def stop_all(self):
        for process in reversed(self.processes):
            self.stop(process)
        self.processes.clear()
        self.dir.cleanup()

    def start_x(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                   pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb gave no display")
        self.display = ":" + number.decode()

    def start_session_bus(self):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address"], stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise Failure("the session bus gave no address")
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_window_manager(self):
        ready = os.path.join(self.dir.name, "openbox-ready")
        self.start(["openbox", "--sm-disable", "--startup", "touch " + ready], self.with_display())
        wait_for("the window manager", lambda: os.path.exists(ready))

    def start_accessibility(self):
        """The AT-SPI bus and registry, started as a desktop starts them.

        Given the display, the launcher leaves the bus's address on the X root window,
        where it stays while the server runs (the window manager, started first, keeps
        the server from resetting when the launcher disconnects). Returns that address."""
        from gi.repository import GLib
        session = self.environment["DBUS_SESSION_BUS_ADDRESS"]
        self.start(["/usr/libexec/at-spi-bus-launcher"], self.with_display())
        wait_for("org.a11y.Bus", lambda: has_owner(session, "org.a11y.Bus"))
        a11y = bus_call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                        GLib.VariantType("(s)")).unpack()[0]
        self.start(["/usr/libexec/at-spi2-registryd"], dict(self.environment, AT_SPI_BUS_ADDRESS=a11y))
        wait_for("the AT-SPI registry", lambda: has_owner(a11y, "org.a11y.atspi.Registry"))
        return a11y

    def with_display(self):
        return dict(self.environment, DISPLAY=self.display)


def bus_call(address, destination, path, interface, method, parameters=None, reply_type=None):
    from gi.repository import Gio
    connection = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        return connection.call_sync(destination, path, interface, method, parameters, reply_type,
                                    Gio.DBusCallFlags.NONE, int(TIMEOUT * 1000), None)
    finally:
        connection.close_sync(None)


def has_owner(address, name):
    from gi.repository import GLib
    reply = bus_call(address, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                     GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"))
    return reply.unpack()[0]


def set_accessibility(on):
    """As Orca does on starting."""
    from gi.repository import GLib
    bus_call(DESKTOP.environment["DBUS_SESSION_BUS_ADDRESS"], "org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties", "Set",
             GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", on))))


# Looked up here for the same reason as prctl.
_x11 = ctypes.CDLL("libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                 ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
_x11.XDeleteProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


def set_root_bus_address(address):
    """Sets the AT_SPI_BUS property of the root window as the launcher does, or
    removes it for None."""
    display = _x11.XOpenDisplay(DESKTOP.display.encode())
    if not display:
        raise Failure("cannot open " + DESKTOP.display)
    try:
        root = _x11.XDefaultRootWindow(display)
        atom = _x11.XInternAtom(display, b"AT_SPI_BUS", 0)
        if address is None:
            _x11.XDeleteProperty(display, root, atom)
        else:
            XA_STRING, PROP_MODE_REPLACE = 31, 0
            _x11.XChangeProperty(display, root, atom, XA_STRING, 8, PROP_MODE_REPLACE, address.encode(),
                                 len(address.encode()))
        _x11.XSync(display, 0)
    finally:
        _x11.XCloseDisplay(display)


DESKTOP = None
A11Y_BUS = None  # the AT-SPI bus's address
FOCUSED = []  # (role, name) of each control that took the focus, as the events tell
FOCUSED_SOURCES = []  # and the control itself


def on_focus(event):
    if event.detail1:
        FOCUSED.append((event.source.getRoleName(), event.source.name))
        FOCUSED_SOURCES.append(event.source)


def setUpModule():
    global DESKTOP, A11Y_BUS, pyatspi
    DESKTOP = Desktop()
    try:
        DESKTOP.start_x()
        DESKTOP.start_session_bus()
        DESKTOP.start_window_manager()
        A11Y_BUS = DESKTOP.start_accessibility()
        # The client library finds the AT-SPI bus through the session bus.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = DESKTOP.environment["DBUS_SESSION_BUS_ADDRESS"]
        os.environ.pop("DISPLAY", None)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import pyatspi
        # Listening before the program starts: Qt sends only the events someone listens
        # to, and learns who listens when it connects.
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    except BaseException:
        DESKTOP.stop_all()
        raise


def tearDownModule():
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    DESKTOP.stop_all()


class Program(unittest.TestCase):
    """A test with rgbcut running on the desktop."""

    def start_program(self):
        environment = DESKTOP.with_display()
        self.program = DESKTOP.start([PROGRAM], environment)
        self.addCleanup(self.stop_program)

    def stop_program(self):
        DESKTOP.stop(self.program)
        DESKTOP.processes.remove(self.program)

    def wait_for_application(self):
        self.application = wait_for("rgbcut on the AT-SPI bus", self.find_application, pump=self.pump)
        wait_for("both windows", lambda: self.frame(PANEL_TITLE) and self.frame(DRAWING_TITLE), pump=self.pump)

    def pump(self):
        from gi.repository import GLib
        while GLib.MainContext.default().iteration(False):
            pass

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            try:
                if application and application.name == "rgbcut" and application.get_process_id() == self.program.pid:
                    return application
            except Exception:  # an application going away as it is asked
                continue
        return None

    def frame(self, title):
        for window in self.application:
            if window.getRole() == pyatspi.ROLE_FRAME and window.name == title:
                return window
        return None

    def find(self, root, role, name):
        found = pyatspi.findDescendant(root, lambda o: o.getRole() == role and o.name == name)
        self.assertIsNotNone(found, "no %s named %r" % (role, name))
        return found

    def outline(self, accessible):
        """Role and name of the accessible and, nested, of its children."""
        children = [self.outline(child) for child in accessible]
        entry = (accessible.getRoleName(), accessible.name)
        return (entry, children) if children else entry

    def do_action(self, accessible, name, replies=True):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn(name, names)
        try:
            self.assertTrue(action.doAction(names.index(name)))
        except Exception:
            if replies:
                raise

    def xdotool(self, *arguments):
        done = subprocess.run(["xdotool", *arguments], env=DESKTOP.with_display(), capture_output=True,
                              text=True, timeout=TIMEOUT * 2)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout


class ScreenReaderTest(Program):
    """The program started with accessibility on, as with Orca running."""

    def setUp(self):
        set_accessibility(True)
        self.start_program()
        self.wait_for_application()

    def test_tree_roles_and_names(self):
        self.assertEqual(self.outline(self.frame(PANEL_TITLE)), (
            ("frame", PANEL_TITLE), [
                ("push button", "Start"),
                ("push button", "Exit"),
                ("label", "Cut is perpendicular to"),
                (("panel", AXIS_GROUP), [
                    ("radio button", "Red"),
                    ("radio button", "Green"),
                    ("radio button", "Blue"),
                ]),
                ("label", "Coordinate of intersect"),
                ("text", "Coordinate of intersect"),
                ("label", "axis"),
                ("label", "©"),
                ("label", "rgbcut authors"),
            ]))
        # The panel only holds the image, has no caption, and screen readers pass over it.
        self.assertEqual(self.outline(self.frame(DRAWING_TITLE)), (
            ("frame", DRAWING_TITLE), [(("panel", ""), [("image", "Section of the RGB cube")])]))

    def relation_targets(self, accessible, relation_type):
        return [relation.getTarget(i) for relation in accessible.getRelationSet()
                if relation.getRelationType() == relation_type for i in range(relation.getNTargets())]

    # The group's name is its sentence: Orca would speak a label relation's text before it.
    def test_relations_label_the_coordinate_and_not_the_group(self):
        panel = self.frame(PANEL_TITLE)
        group = self.find(panel, pyatspi.ROLE_PANEL, AXIS_GROUP)
        self.assertEqual(self.relation_targets(group, pyatspi.RELATION_LABELLED_BY), [])
        coordinate = self.find(panel, pyatspi.ROLE_TEXT, "Coordinate of intersect")
        labels = self.relation_targets(coordinate, pyatspi.RELATION_LABELLED_BY)
        self.assertEqual([(label.getRoleName(), label.name) for label in labels],
                         [("label", "Coordinate of intersect")])

    # What a screen reader says on moving onto Green: the group's name, the button and,
    # where it counts children, where it stands in the group.
    def test_green_is_second_of_three_in_the_named_group(self):
        green = self.find(self.frame(PANEL_TITLE), pyatspi.ROLE_RADIO_BUTTON, "Green")
        group = green.parent
        self.assertEqual((group.getRoleName(), group.name), ("panel", AXIS_GROUP))
        self.assertEqual((green.getIndexInParent() + 1, group.childCount), (2, 3))

    def test_tab_sends_a_focus_event_for_each_control_reached(self):
        panel = self.frame(PANEL_TITLE)
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % PANEL_TITLE, "windowactivate", "--sync")
        wait_for("the focus on Start", lambda: self.find(panel, pyatspi.ROLE_PUSH_BUTTON, "Start")
                 .getState().contains(pyatspi.STATE_FOCUSED), pump=self.pump)
        stops = [("push button", "Exit"), ("radio button", "Red"), ("text", "Coordinate of intersect"),
                 ("push button", "Start")]
        for stop in stops:
            # Events still on their way from before the Tab are not taken for its own.
            earlier = len(FOCUSED)
            self.xdotool("key", "Tab")
            wait_for("a focus event for %s %r" % stop,
                     lambda: len(FOCUSED) > earlier and FOCUSED[-1] == stop, pump=self.pump)

    def test_a_cut_done_through_atspi_alone(self):
        panel = self.frame(PANEL_TITLE)
        coordinate = self.find(panel, pyatspi.ROLE_TEXT, "Coordinate of intersect")
        self.assertTrue(coordinate.queryEditableText().setTextContents("77"))
        green = self.find(panel, pyatspi.ROLE_RADIO_BUTTON, "Green")
        self.do_action(green, "Toggle")
        self.assertTrue(green.getState().contains(pyatspi.STATE_CHECKED))
        self.do_action(self.find(panel, pyatspi.ROLE_PUSH_BUTTON, "Start"), "Press")
        drawing = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % DRAWING_TITLE).split()[0]
        shown = subprocess.run([SHOWS_SECTION, DESKTOP.display, drawing, "green", "77"],
                               capture_output=True, text=True, timeout=TIMEOUT * 2)
        self.assertEqual(shown.returncode, 0, shown.stderr)
        # Where-am-I and flat review tell what is drawn.
        image = self.find(self.frame(DRAWING_TITLE), pyatspi.ROLE_IMAGE, "Section of the RGB cube")
        wait_for("the picture's description", lambda: image.description == "Green section at 77", pump=self.pump)

    # Orca reads the value by the runs of text attributes: a run short of the text drops
    # the last digit.
    def test_the_coordinate_reports_one_attribute_run_over_its_text(self):
        coordinate = self.find(self.frame(PANEL_TITLE), pyatspi.ROLE_TEXT, "Coordinate of intersect").queryText()
        self.assertEqual(coordinate.getText(0, -1), "128")
        for offset in range(3):
            self.assertEqual(list(coordinate.getAttributeRun(offset, False)[1:]), [0, 3])

    def activate_drawing_window(self):
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % DRAWING_TITLE, "windowactivate", "--sync")
        wait_for("the drawing window active",
                 lambda: self.frame(DRAWING_TITLE).getState().contains(pyatspi.STATE_ACTIVE), pump=self.pump)

    # The description lists the window's commands with their keys, as its menu shows them.
    def test_the_drawing_window_tells_of_its_keys(self):
        description = self.frame(DRAWING_TITLE).description
        for command in ("Copy: Ctrl+C", "Zoom in: Ctrl++", "Up by 1: Up", "Up by 16: PgUp", "To 0: Home",
                        "Red axis: R", "Play: Space"):
            self.assertIn(command, description)

    # A step in the drawing window changes the coordinate box's text, and says so: Orca
    # hears of the new value and reads it when the box is read.
    def test_a_step_reaches_the_coordinate_box_as_a_text_change(self):
        changes = []

        def on_text_changed(event):
            if event.source.getRole() == pyatspi.ROLE_TEXT:
                changes.append((event.type.minor, event.any_data))

        pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, on_text_changed, "object:text-changed")
        self.activate_drawing_window()
        self.xdotool("key", "Up")
        wait_for("the new value inserted", lambda: ("insert", "129") in changes, pump=self.pump)
        coordinate = self.find(self.frame(PANEL_TITLE), pyatspi.ROLE_TEXT, "Coordinate of intersect")
        self.assertEqual(coordinate.queryText().getText(0, -1), "129")

    def focused_menu_item(self, since):
        """The menu item that took the focus after the first `since` focus events, if one did."""
        for event_source in FOCUSED_SOURCES[since:]:
            if event_source.getRole() == pyatspi.ROLE_MENU_ITEM:
                return event_source
        return None

    # Opened by the keyboard, the picture's menu lists its entries with their shortcuts,
    # and works through AT-SPI's actions alone.
    def test_the_context_menu_through_atspi(self):
        self.activate_drawing_window()
        earlier = len(FOCUSED_SOURCES)
        # A menu is no child of the application: a screen reader meets it through the focus
        # its entries take.
        self.xdotool("key", "shift+F10", "Down")
        item = wait_for("an entry of the context menu focused", lambda: self.focused_menu_item(earlier),
                        pump=self.pump)
        items = [child for child in item.parent if child.getRole() == pyatspi.ROLE_MENU_ITEM]
        entries = [(item.name, item.queryAction().getKeyBinding(0)) for item in items]
        self.assertEqual(entries, EXPECTED_MENU)
        zoom_in = items[[name for name, _ in entries].index("Zoom in")]
        self.do_action(zoom_in, zoom_in.queryAction().getName(0))
        drawing = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % DRAWING_TITLE).split()[0]
        wait_for("the window at zoom 2", lambda: "Geometry: 512x512" in self.xdotool("getwindowgeometry", drawing),
                 pump=self.pump)

    def test_exit_by_its_action_ends_the_program_with_code_0(self):
        # The program may end before it answers.
        self.do_action(self.find(self.frame(PANEL_TITLE), pyatspi.ROLE_PUSH_BUTTON, "Exit"), "Press", replies=False)
        self.assertEqual(self.program.wait(TIMEOUT), 0)


class LateStartTest(Program):
    """A screen reader started after the program: on a desktop whose launcher left the
    bus's address on the root window, and on one without it."""

    def late_start(self):
        set_accessibility(False)
        self.start_program()
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % PANEL_TITLE)
        self.assertIsNone(self.find_application())
        set_accessibility(True)
        self.wait_for_application()

    def test_with_the_bus_address_on_the_root_window(self):
        self.late_start()

    def test_without_the_bus_address_on_the_root_window(self):
        set_root_bus_address(None)
        self.addCleanup(set_root_bus_address, A11Y_BUS)
        self.late_start()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    PROGRAM, SHOWS_SECTION = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
