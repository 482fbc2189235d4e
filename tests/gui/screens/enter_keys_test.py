#!/usr/bin/python3
"""Enter on every slider presses "Aceptar", through a real X server and the
keys xdotool sends, on one kind of desktop (SET-UP, one of SETUPS below).

Each slider is given the focus twice for each key: by Tab from the stop
before it, and by a click on one of its arrows, the mouse then taken off the
window. Its value changes by one step (the arrow key or the arrow clicked,
up and down in turn), which must move its thumb and leave the plot as it
was; then the key, which must draw the plot anew. The keys: Return pressed
and released at once, Return and the keypad's Enter each held down a tenth
of a second (nothing may change while they are down: the screen changes on
the release), and a new line typed, which xdotool sends as X's Linefeed key.

Where each slider and the plot are is read first through the accessibility
bus, on a desktop of the usual kind, and taken as places in the window: the
set-up's window must be of the same size. The screen is read from the X
server's own screen file, so nothing but the X server draws what is compared.

Usage: enter_keys_test.py PATH-TO-BALVENTO SET-UP [--every-slider] [SLIDER...]
SLIDER: a slider's caption as TAB_ORDER writes it ("t", "Vo 1"), to try only
those; every slider otherwise. With --every-slider, Return pressed at once is
tried on every slider and the other keys on those named: each slider's own
wiring to "Aceptar" is the same for every key, and the held keys and the new
line differ from Return in what the keyboard sends, not in which slider has
the focus.
Exit status 0 when every key tried drew the plot, 1 when not.
"""

import os
import subprocess
import sys
import time

# No compiled copy of the desktop module left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from desktop import Desktop, DesktopError, wait_until  # noqa: E402

# Generous, for a machine whose cores are busy with other tests: each wait
# ends as soon as what it waits for is there.
WAIT = 20
# How long a key may take to draw the plot: a run draws within a
# millisecond; this is for a busy machine, and a key that draws nothing waits
# this long before the next.
DRAWN = 5
# How long a key is held down, as a finger holds it, and how long the screen
# must stay as it was meanwhile.
HOLD = 0.1
STILL = 0.3

CAPTION = r"^Balvento\. Tesmorel\.$"
PLOT = "Gráfico de las trayectorias"

# The sliders in the order Tab meets them, written here from the screen as it
# stands: the first row left to right, the second, the row of m, C1, C2 and
# t, projectile 2's m below it. Four more stops follow them ("Aceptar",
# "Regresar", the readout and the plot) before Tab comes back to the first.
TAB_ORDER = [
    ("to 1", "Tiempo de lanzamiento del proyectil 1"),
    ("Xo 1", "Posición horizontal de lanzamiento del proyectil 1"),
    ("Yo 1", "Altura de lanzamiento del proyectil 1"),
    ("Vo 1", "Rapidez de lanzamiento del proyectil 1"),
    ("Oo 1", "Ángulo de lanzamiento del proyectil 1"),
    ("to 2", "Tiempo de lanzamiento del proyectil 2"),
    ("Xo 2", "Posición horizontal de lanzamiento del proyectil 2"),
    ("Yo 2", "Altura de lanzamiento del proyectil 2"),
    ("Vo 2", "Rapidez de lanzamiento del proyectil 2"),
    ("Oo 2", "Ángulo de lanzamiento del proyectil 2"),
    ("m 1", "Masa del proyectil 1"),
    ("C 1", "Coeficiente de resistencia del aire del proyectil 1"),
    ("C 2", "Coeficiente de resistencia del aire del proyectil 2"),
    ("t", "Tiempo final, común a los dos proyectiles"),
    ("m 2", "Masa del proyectil 2"),
]
STOPS = len(TAB_ORDER) + 4

# Where the pointer rests: the screen's far corner, off the window.
OFF_THE_WINDOW = ["mousemove", "1279", "1023"]

# Every slider inside its range, so that a step either way changes it, and
# every change moves a curve: both thrown against the air, each with a mass.
ACTIVITY = """\
Vo1 = 40
Oo1 = 30
m1 = 2
C1 = 1
Vo2 = 40
Oo2 = 60
m2 = 2
C2 = 1
t = 5
"""

# The keys, each as xdotool's steps: (name, steps to press, steps to
# release); a key with no release steps is pressed and released in one.
KEYS = [
    ("Return", [["key", "Return"]], []),
    ("Return held", [["keydown", "Return"], ["sleep", str(HOLD)]], [["keyup", "Return"]]),
    ("keypad Enter held", [["keydown", "KP_Enter"], ["sleep", str(HOLD)]], [["keyup", "KP_Enter"]]),
    ("a typed new line", [["type", "\n"]], []),
]

# The desktops: what each is, its parts, what the program is started with,
# and the keyboard layout set before it starts.
SETUPS = {
    "accessibility": dict(
        what="openbox, a D-Bus session and the accessibility bus, Qt's bridge to it on (every key goes "
             "through the accessibility registry before Qt delivers it)",
        session_bus=True, accessibility_bus=True, window_manager=True, accessible=True),
    "spanish": dict(
        what="as 'accessibility', with a Spanish keyboard (setxkbmap es) and a Spanish locale of the "
             "test's own (LC_ALL es_ES.UTF-8)",
        session_bus=True, accessibility_bus=True, window_manager=True, accessible=True,
        layout=["es"], locale="es_ES"),
    "plain": dict(
        what="openbox and no D-Bus session",
        session_bus=False, accessibility_bus=False, window_manager=True, accessible=False),
    "no-window-manager": dict(
        what="no window manager, a D-Bus session without the accessibility bus",
        session_bus=True, accessibility_bus=False, window_manager=False, accessible=False),
    "input-method": dict(
        what="openbox and a D-Bus session, IBus asked for (QT_IM_MODULE, XMODIFIERS) without its "
             "daemon, the portal's platform theme, Qt's X input 2 off",
        session_bus=True, accessibility_bus=False, window_manager=True, accessible=False,
        environment=dict(QT_IM_MODULE="ibus", XMODIFIERS="@im=ibus", QT_QPA_PLATFORMTHEME="xdgdesktopportal",
                         QT_XCB_NO_XI2="1")),
}


class Failure(AssertionError):
    pass


def window_of(desktop):
    """The program's window: its id, and where its inside is and its size."""
    def found():
        listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", CAPTION], env=desktop.env(),
                                capture_output=True, text=True, timeout=WAIT).stdout.split()
        return listed[0] if len(listed) == 1 else None
    window = wait_until(found, WAIT, "the simulation screen's window")
    info = subprocess.run(["xwininfo", "-id", window], env=desktop.env(), capture_output=True, text=True,
                          timeout=WAIT, check=True).stdout
    value = {}
    for line in info.splitlines():
        key, _, number = line.strip().partition(":")
        value[key] = number.strip()
    return (window, int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
            int(value["Width"]), int(value["Height"]))


def start(desktop, executable, **kwargs):
    path = os.path.join(desktop.home, "enter.balvento")
    with open(path, "w", encoding="utf-8") as activity:
        activity.write(ACTIVITY)
    program = desktop.start_program(executable, arguments=[path], HOME=desktop.home, **kwargs)
    return program, window_of(desktop)


def places(executable):
    """The rectangles in the window of each slider, of the box that echoes its
    value (the value box nearest to its right, on its row) and of the plot,
    and the window's size: read through the accessibility bus."""
    names = {name for _caption, name in TAB_ORDER}
    with Desktop(timeout=WAIT) as desktop:
        _program, (_window, left, top, width, height) = start(desktop, executable)
        import pyatspi  # after the desktop: it talks to the desktop's bus

        def read():
            found, boxes = {}, []

            def walk(accessible):
                name, role = accessible.name, accessible.getRoleName()
                wanted = ((role in ("slider", "scroll bar") and name in names) or (role == "image" and name == PLOT)
                          or (role == "label" and name.startswith("Valor ")))
                if wanted:
                    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    if box.width > 0 and box.height > 0:
                        rectangle = (box.x - left, box.y - top, box.width, box.height)
                        if role == "label":
                            boxes.append(rectangle)
                        else:
                            found[name] = rectangle
                for index in range(accessible.childCount):
                    child = accessible.getChildAtIndex(index)
                    if child is not None:
                        walk(child)
            for application in pyatspi.Registry.getDesktop(0):
                if application is not None and application.name == "balvento":
                    walk(application)
            if len(found) != len(names) + 1:
                return None
            for name in names:
                x, y, w, h = found[name]
                right = [box for box in boxes if box[0] >= x + w and box[1] < y + h and box[1] + box[3] > y]
                if not right:
                    return None
                found[echo(name)] = min(right, key=lambda box: box[0])
            return found
        return wait_until(read, WAIT, "the sliders, their value boxes and the plot through the accessibility bus"), \
            (width, height)


def echo(name):
    """The key of a slider's value box among the rectangles."""
    return f"value of {name}"


def private_locale(desktop, name):
    """A locale made for the desktop from the system's locale sources."""
    locales = os.path.join(desktop.home, "locale")
    os.makedirs(locales)
    desktop.run(["localedef", "-i", name, "-f", "UTF-8", os.path.join(locales, f"{name}.UTF-8")])
    return dict(LOCPATH=locales, LC_ALL=f"{name}.UTF-8")


class Session:
    def __init__(self, desktop, origin, rectangles):
        self.desktop = desktop
        self.origin = origin
        self.rectangles = rectangles
        self.steps = {name: 0 for _caption, name in TAB_ORDER}  # changes of each slider so far

    def read(self, name):
        x, y, width, height = self.rectangles[name]
        if name == PLOT:
            x, y, width, height = x + 2, y + 2, width - 4, height - 4  # inside the border
        return self.desktop.screen(self.origin[0] + x, self.origin[1] + y, width, height)

    def settled(self, name):
        """What a part shows once it stays the same for a tenth of a second."""
        def same():
            first = self.read(name)
            time.sleep(0.1)
            return first if first == self.read(name) else None
        return wait_until(same, WAIT, f"the {name} to be drawn")

    def changed(self, name, before, timeout=WAIT):
        try:
            wait_until(lambda: self.read(name) != before, timeout, f"a change of {name}")
            return True
        except DesktopError:
            return False

    def xdotool(self, *steps):
        if not steps:
            return
        argv = ["xdotool"]
        for step in steps:
            argv += step
        self.desktop.run(argv)

    def arrow(self, name, up):
        """Where a click on the slider's arrow for up or down lands: the
        arrows are squares at the ends."""
        x, y, width, height = self.rectangles[name]
        return self.origin[0] + x + (width - height // 2 if up else height // 2), self.origin[1] + y + height // 2

    def trial(self, caption, name, focus, key):
        """The slider given the focus, one step, then the key; what went
        wrong, or None."""
        up = self.steps[name] % 2 == 0
        self.steps[name] += 1
        self.settled(name)  # its focus frame drawn, after Tab
        value = self.settled(echo(name))
        plot = self.settled(PLOT)
        if focus == "Tab":
            self.xdotool(["key", "Right" if up else "Left"])
        else:
            x, y = self.arrow(name, up)
            self.xdotool(["mousemove", str(x), str(y), "click", "1"], OFF_THE_WINDOW)
        if not self.changed(echo(name), value):
            return f"its value did not change: the focus is not on {caption}"
        self.settled(name)
        if self.read(PLOT) != plot:
            return "a change of the slider drew the plot"
        _name, press, release = key
        self.xdotool(*press)
        if release:
            if self.changed(PLOT, plot, timeout=STILL):
                self.xdotool(*release)
                return "the key drew the plot while held down"
            self.xdotool(*release)
        if not self.changed(PLOT, plot, timeout=DRAWN):
            return "nothing drawn"
        self.settled(PLOT)
        return None


def main(argv):
    captions = [caption for caption, _name in TAB_ORDER]
    every_slider = argv[3:4] == ["--every-slider"]
    named = argv[4:] if every_slider else argv[3:]
    if len(argv) < 3 or argv[2] not in SETUPS or not set(named) <= set(captions):
        print(f"usage: enter_keys_test.py PATH-TO-BALVENTO {{{','.join(SETUPS)}}} [--every-slider] [SLIDER...]",
              file=sys.stderr)
        return 2
    everyone = list(enumerate(TAB_ORDER))
    sample = [(at, slider) for at, slider in everyone if not named or slider[0] in named]
    executable, setup = os.path.abspath(argv[1]), SETUPS[argv[2]]
    started = time.monotonic()
    rectangles, size = places(executable)
    print(f"Set-up '{argv[2]}': {setup['what']}.", flush=True)
    failures = []
    counts = {}
    with Desktop(timeout=WAIT, session_bus=setup["session_bus"], accessibility_bus=setup["accessibility_bus"],
                 window_manager=setup["window_manager"]) as desktop:
        environment = dict(setup.get("environment", {}))
        if "locale" in setup:
            environment.update(private_locale(desktop, setup["locale"]))
        if "layout" in setup:
            desktop.run(["setxkbmap", *setup["layout"]])
        _program, (_window, left, top, width, height) = start(desktop, executable, accessible=setup["accessible"],
                                                              **environment)
        if (width, height) != size:
            raise Failure(f"the window is {width}x{height} here, {size[0]}x{size[1]} where the sliders were found")
        session = Session(desktop, (left, top), rectangles)
        # The pointer, which starts in the middle of the screen, over the
        # plot, off the window.
        session.xdotool(OFF_THE_WINDOW)
        stop = 0  # the program starts with the focus on the first slider
        for key in KEYS:
            tried = everyone if every_slider and key == KEYS[0] else sample
            for focus in ("Tab", "a click"):
                for at, (caption, name) in tried:
                    if focus == "Tab":
                        session.xdotool(*[["key", "Tab"]] * ((at - stop) % STOPS))
                        stop = at
                    wrong = session.trial(caption, name, focus, key)
                    tally = counts.setdefault((key[0], focus), [0, [], len(tried)])
                    if wrong:
                        tally[1].append(caption)
                        failures.append(f"{key[0]} on {caption}, focus by {focus}: {wrong}")
                    else:
                        tally[0] += 1
                if focus == "a click":
                    stop = tried[-1][0]  # the last slider clicked has the focus
    for (key, focus), (drawn, missed, of) in counts.items():
        print(f"  {key:>18}, focus by {focus:<7}: drew the plot on {drawn} of {of} sliders"
              + (f"; not on {', '.join(missed)}" if missed else ""))
    for failure in failures:
        print(f"  FAILED  {failure}")
    print(f"enter_keys_test ({argv[2]}): {'FAILED' if failures else 'passed'} in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
