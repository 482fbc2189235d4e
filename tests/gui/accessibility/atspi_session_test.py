#!/usr/bin/python3
"""A whole session with Balvento through the accessibility bus only, as a
screen reader drives it: the title screen, "Continuar", the sliders set
through their values, "Aceptar" and the notice that tells the result (an announcement from Qt
6.8 on, a notification before),
the teachers' guide's activities run step by step (each press told: the
result, why a refused run drew nothing, or that only the axes were drawn;
the plot described with the guide's scale numbers and each curve's start,
highest point and end), the readout group, "Regresar" and "Continuar" again,
and "Salir".

Like a screen reader, this client runs the accessibility main loop, so that
libatspi keeps what it has read and updates it only from the events it
receives, and it reads the role and states of the source of every event as
it arrives. What a screen reader would get wrong from a cache, this test gets
wrong too.

Usage: atspi_session_test.py PATH-TO-BALVENTO
"""

import os
import re
import sys
import time

# No compiled copy of the desktop module left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop  # noqa: E402

# Generous, for a machine whose cores are busy with other tests: each wait
# ends as soon as what it waits for is there.
WAIT = 60        # s for any one thing to happen
WHOLE = 240      # s for the whole session; ctest's own limit is longer

CAPTION = "Balvento. Tesmorel."
TITLE_SCREEN = "Pantalla de título de Balvento."
SIMULATION_SCREEN = "Pantalla de simulación"

# The fifteen sliders: name, minimum, maximum, small step.
SLIDERS = [
    ("Tiempo de lanzamiento del proyectil 1", 0, 30, 1),
    ("Posición horizontal de lanzamiento del proyectil 1", -100, 100, 5),
    ("Altura de lanzamiento del proyectil 1", -100, 100, 5),
    ("Rapidez de lanzamiento del proyectil 1", 0, 100, 5),
    ("Ángulo de lanzamiento del proyectil 1", -90, 90, 1),
    ("Masa del proyectil 1", 0, 100, 1),
    ("Coeficiente de resistencia del aire del proyectil 1", 0, 200, 1),
    ("Tiempo de lanzamiento del proyectil 2", 0, 30, 1),
    ("Posición horizontal de lanzamiento del proyectil 2", -100, 100, 5),
    ("Altura de lanzamiento del proyectil 2", -100, 100, 5),
    ("Rapidez de lanzamiento del proyectil 2", 0, 100, 5),
    ("Ángulo de lanzamiento del proyectil 2", -90, 90, 1),
    ("Masa del proyectil 2", 0, 100, 1),
    ("Coeficiente de resistencia del aire del proyectil 2", 0, 200, 1),
    ("Tiempo final, común a los dos proyectiles", 0, 30, 1),
]

# The readout's value labels, as the block reads: X, Y, V and O of each.
QUANTITIES = ("posición horizontal", "altura", "rapidez", "dirección")
READOUT = [f"{what.capitalize()} del proyectil {n} en el instante final" for n in (1, 2) for what in QUANTITIES]
NO_RESULT = "sin resultado todavía"
PLOT = "Gráfico de las trayectorias"

# The guide's activities, which docs_tests checks against the core.
ACTIVITIES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "docs", "actividades.txt")
# The activities run here: two drawn steps, a refused one, one with the axes alone.
RUN_ACTIVITIES = ("resistencia", "retraso", "cociente")
FIELDS = ("to", "Xo", "Yo", "Vo", "Oo", "m", "C")


def activities():
    """name -> steps, each a dict: sliders (15 values), result, readout (8), y-scale, x-scale."""
    found, steps = {}, None
    for line in open(ACTIVITIES, encoding="utf-8"):
        words = line.split("#")[0].split()
        if not words:
            continue
        if words[0] == "activity":
            steps = found.setdefault(words[1], [])
        elif words[0] == "step":
            steps.append({"sliders": [None] * 15, "readout": [None] * 8})
        elif words[0] in ("first", "second") and words[1] == "to":
            values = dict(zip(words[1::2], words[2::2]))
            at = 0 if words[0] == "first" else 7
            for i, field in enumerate(FIELDS):
                steps[-1]["sliders"][at + i] = int(values[field])
        elif words[0] == "t":
            steps[-1]["sliders"][14] = int(words[1])
        elif words[0] == "result":
            steps[-1]["result"] = words[1]
        elif words[0] == "readout":
            values = dict(zip(words[2::2], words[3::2]))
            at = 0 if words[1] == "first" else 4
            for i, quantity in enumerate("XYVO"):
                steps[-1]["readout"][at + i] = values[quantity]
        elif words[0] in ("y-scale", "x-scale"):
            steps[-1][words[0]] = words[1:]
    return found

# Qt 6.8 tells a run's result by an announcement (a polite one), Qt 6.4 by
# a notification that shows for a moment.
ANNOUNCED_FROM = (6, 8)

TITLE_TOLD_FROM = (6, 8)

NAME_EVENTS = ("object:property-change:accessible-name", "object:property-change:accessible-description")
# Qt sends value changes only to a listener that asked for them by name.
LISTENED = ("object:property-change", "object:property-change:accessible-value", "object:state-changed",
            "object:children-changed", "object:announcement", "window:activate", "window:deactivate", "focus:")


def shown_text(accessible):
    """What a review of the window reads of a control: its text."""
    text = accessible.queryText()
    return text.getText(0, text.characterCount).strip()


def role(obj):
    """The role of an object as at-spi2-core 2.46 (Debian 12) names it:
    2.56 (Debian 13) names a push button "button", its nick too, though the
    role itself is the same."""
    from gi.repository import Atspi  # after the desktop, like pyatspi
    return "push button" if obj.getRole() == Atspi.Role.PUSH_BUTTON else obj.getRoleName()


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Wait:
    """What the session waits for: condition() true, returned to the session."""

    def __init__(self, condition, what, timeout=WAIT):
        self.condition = condition
        self.what = what
        self.timeout = timeout
        self.deadline = time.monotonic() + timeout


class Event:
    def __init__(self, index, event, role, name, description, states):
        self.index = index
        self.type = event.type
        self.source = event.source
        self.detail1 = event.detail1
        self.any_data = event.any_data
        self.role = role
        self.name = name
        self.description = description
        self.states = states

    @property
    def told(self):
        """What a notice told: an announcement's message, a notification's name."""
        return self.any_data if self.type == "object:announcement" else self.name

    @property
    def alive(self):
        return "defunct" not in self.states


class Session:
    def __init__(self, pyatspi, desktop, executable):
        self.pyatspi = pyatspi
        self.desktop = desktop
        self.executable = executable
        self.events = []
        self.checks = 0
        self.figures = {}
        self.program = None
        self.qt_version = None
        self.failure = None

    # -- the accessibility main loop ----------------------------------------

    def listen(self, event):
        # What a screen reader does first with every event: which object, in
        # which role and states. This fills libatspi's cache as theirs fills.
        try:
            role_ = role(event.source)
            name = event.source.name
            description = event.source.description
            states = {self.pyatspi.stateToString(s) for s in event.source.getState().getStates()}
        except Exception:  # the object is gone already
            role_, name, description, states = "", "", "", {"defunct"}
        self.events.append(Event(len(self.events), event, role_, name, description, states))

    def run(self, session=None):
        from gi.repository import GLib
        registry = self.pyatspi.Registry
        registry.registerEventListener(self.listen, *LISTENED)
        steps = (session or self.session)()
        started = time.monotonic()
        waiting = [None]

        def finish(failure=None):
            self.failure = failure
            registry.stop()
            return False

        def advance(value=None, error=None):
            try:
                waiting[0] = steps.throw(error) if error else steps.send(value)
            except StopIteration:
                return finish()
            except BaseException as failure:  # noqa: BLE001 -- reported after the loop
                return finish(failure)
            return True

        def poll():
            if time.monotonic() - started > WHOLE:
                return advance(error=Failure(f"the session took more than {WHOLE} s"))
            wait = waiting[0]
            try:
                result = wait.condition()
            except BaseException as failure:  # noqa: BLE001
                return advance(error=failure)
            if result:
                return advance(result)
            if time.monotonic() > wait.deadline:
                return advance(error=Failure(f"waited {wait.timeout} s for {wait.what}"))
            return True

        def begin():
            if advance(None):
                GLib.timeout_add(20, poll)
            return False

        GLib.idle_add(begin)
        registry.start()
        registry.deregisterEventListener(self.listen, *LISTENED)
        if self.failure:
            raise self.failure

    # -- reading the tree --------------------------------------------------

    def states(self, obj):
        return {self.pyatspi.stateToString(s) for s in obj.getState().getStates()}

    def fresh_states(self, obj):
        obj.clearCache()
        try:
            return self.states(obj)
        except Exception:
            return {"defunct"}

    def application(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.name == "balvento":
                    return app
            except Exception:  # an application on its way out
                continue
        return None

    def descendants(self, root):
        for child in root:
            if child is None:
                continue
            yield child
            yield from self.descendants(child)

    def find(self, root, wanted, name):
        found = [o for o in self.descendants(root) if role(o) == wanted and o.name == name]
        check(len(found) == 1, f"{len(found)} objects with role {wanted!r} and name {name!r}")
        return found[0]

    def frame(self, description):
        """The window whose description starts so, read afresh from the application."""
        app = self.application()
        if app is None:
            return None
        for window in app:
            try:
                if window is not None and window.description.startswith(description):
                    return window
            except Exception:  # a window on its way out
                continue
        return None

    def active_frame(self, description):
        def found():
            window = self.frame(description)
            return window if window is not None and "active" in self.states(window) else None
        return found

    # -- events ------------------------------------------------------------

    def mark(self):
        return len(self.events)

    def since(self, mark, kind=None, role=None, detail1=None):
        return [e for e in self.events[mark:]
                if (kind is None or e.type == kind) and (role is None or e.role == role)
                and (detail1 is None or e.detail1 == detail1)]

    def focus_on(self, mark, obj):
        return lambda: [e for e in self.since(mark, "object:state-changed:focused", detail1=1)
                        if e.source == obj]

    def notices(self, mark):
        if self.qt_version >= ANNOUNCED_FROM:
            return self.since(mark, "object:announcement")
        return self.since(mark, "object:state-changed:showing", role="notification", detail1=1)

    def titled(self, event):
        # Qt 6.8 tells the title of every window as it is set, of one not
        # yet shown too: once, the caption itself, as each screen is made.
        return (self.qt_version >= TITLE_TOLD_FROM and event.type == NAME_EVENTS[0] and event.role == "frame"
                and event.name == CAPTION)

    def count_building_events(self, mark, what):
        building = self.since(mark)
        live_names = [e for e in building if e.type in NAME_EVENTS and e.alive and not self.titled(e)]
        self.figures[what] = (len(building), len([e for e in building if e.type in NAME_EVENTS]),
                              len(live_names))
        # A screen being built announces no names nor descriptions of objects
        # a screen reader can still read: it would drop events in such a flood
        # and take the half-built words for the real ones.
        check(not live_names, f"{what}: {len(live_names)} name or description changes of live objects, "
                              f"first {live_names[0].type} of {live_names[0].role} {live_names[0].name!r}"
                              if live_names else "")

    # -- acting ------------------------------------------------------------

    def press(self, button):
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Press" in names, f"{button.name!r} cannot be pressed: {names}")
        action.doAction(names.index("Press"))
        # Qt lets the button go a moment later and then clicks it; once it is
        # up again the click has been handled.
        yield Wait(lambda: "pressed" not in self.fresh_states(button), f"{button.name!r} to be handled")

    def set_value(self, slider, value):
        mark = self.mark()
        slider.queryValue().currentValue = value
        yield Wait(lambda: self.since(mark, "object:property-change:accessible-value"),
                   f"the value of {slider.name!r} to change")

    # -- the checks --------------------------------------------------------

    def check_frame(self, window, description):
        self.checks += 1
        check(role(window) == "frame", f"window role {role(window)!r}, not frame")
        check(window.name == CAPTION, f"window name {window.name!r}")
        check(window.description.startswith(description), f"window description {window.description!r}")
        states = self.states(window)
        check({"showing", "visible", "active"} <= states, f"{description}: states {sorted(states)}")

    def check_all_showing(self, window, what):
        # Read as a screen reader's review reads them: through what it kept.
        self.checks += 1
        hidden = [f"{role(o)} {o.name!r}" for o in self.descendants(window)
                  if role(o) != "notification" and not {"showing", "visible"} <= self.states(o)]
        check(not hidden, f"{what}: not showing and visible: {hidden}")

    def readout_values(self, window):
        """What the eight value labels hold, as read after their names (the
        direction with its unit)."""
        values = []
        for meaning in READOUT:
            labels = [o for o in self.descendants(window)
                      if role(o) == "label" and o.name.startswith(meaning + ", ")]
            check(len(labels) == 1, f"{len(labels)} labels for {meaning!r}")
            values.append(labels[0].name[len(meaning) + 2:])
        return values

    @staticmethod
    def summary(values):
        """The readout in words, as the readout group and the notice say it."""
        if values == [NO_RESULT] * 8:
            return "Todavía no hay resultado. Aceptar lo calcula."
        parts = [[f"{q} {v}" for q, v in zip(QUANTITIES, values[at:at + 4])] for at in (0, 4)]
        said = [", ".join(p[:-1]) + " y " + p[-1] for p in parts]
        return f"Resultado en el instante final. Proyectil 1, {said[0]}. Proyectil 2, {said[1]}."

    def check_title_screen(self, title):
        self.check_frame(title, TITLE_SCREEN)
        for kind, name in [("image", "Emblema de Balvento"), ("label", "Corvanel"), ("label", "Balvento"),
                           ("label", "Tesmorel"), ("push button", "Continuar"), ("push button", "Salir")]:
            control = self.find(title, kind, name)
            check(control.description, f"{name!r} has no description")
        check("is default" in self.states(self.find(title, "push button", "Continuar")), "Continuar is not default")
        self.checks += 1

    def check_simulation_screen(self, window):
        self.check_frame(window, SIMULATION_SCREEN)
        self.check_all_showing(window, "simulation screen")
        for name, minimum, maximum, step in SLIDERS:
            slider = self.find(window, "slider", name)
            value = slider.queryValue()
            check((value.minimumValue, value.maximumValue, value.minimumIncrement) == (minimum, maximum, step),
                  f"{name!r}: {value.minimumValue}..{value.maximumValue} by {value.minimumIncrement}")
            # One short sentence: the range and the arrows' step.
            check(slider.description == f"De {minimum} a {maximum}, las flechas de {step} en {step}.",
                  f"{name!r}: description {slider.description!r}")
            self.checks += 1
        # The notification and its status bar repeat what the readout group
        # says, on purpose.
        names = [o.name for o in self.descendants(window)
                 if o.name and role(o) not in ("notification", "status bar")]
        doubled = sorted({n for n in names if names.count(n) > 1})
        check(not doubled, f"names that say nothing of what they are: {doubled}")
        group = self.find(window, "panel", self.summary(self.readout_values(window)))
        check("focusable" in self.states(group), "the readout group takes no focus")
        check(not group.description, f"the readout group's description, said twice by Orca 48: {group.description!r}")
        self.checks += 2

    def curves(self, description):
        """Each curve's six numbers in the plot's details: start, highest
        point and end, x then y."""
        found = {}
        for projectile in (1, 2):
            said = re.findall(rf"Curva \w+ del proyectil {projectile}, (.*?)(?= Curva | La curva | Eje |$)",
                              description)
            # The return to the launch height, when there is one, gives only x.
            numbers = re.findall(r"-?\d+\.\d", " ".join(p for p in said if not p.startswith("vuelve")))
            found[projectile] = [float(v) for v in numbers] if len(numbers) == 6 else None
        return found

    def run_step(self, window, aceptar, what, guide_step):
        """Sets the step's sliders, presses Aceptar and checks what is told
        and what the plot says against the guide, whose numbers are the core's."""
        for (name, *_), value in zip(SLIDERS, guide_step["sliders"]):
            slider = self.find(window, "slider", name)
            if slider.queryValue().currentValue != value:
                yield from self.set_value(slider, value)
        before = self.readout_values(window)
        plot = self.find(window, "image", PLOT)
        described = shown_text(plot)
        mark = self.mark()
        yield from self.press(aceptar)
        yield Wait(lambda: self.notices(mark), f"{what}: what Aceptar told")
        told = self.notices(mark)[-1].told
        self.figures.setdefault("steps", []).append((what, told))
        values = self.readout_values(window)
        result = guide_step["result"]
        if result == "refused":
            check(told.startswith("No se ha dibujado nada"), f"{what}: told {told!r}")
            check(values == before and shown_text(plot) == described, f"{what}: a refused run changed the screen")
            self.checks += 2
            return
        yield Wait(lambda: [e for e in self.since(mark, "object:property-change:accessible-description")
                            if e.role == "image"], f"{what}: the plot's new description")
        # The review's text: the summary, then the details.
        description = shown_text(plot)
        # Every scale number, left to right and top to bottom, in that order.
        at = description.find(" Eje horizontal, ")
        for text in guide_step["x-scale"] + guide_step["y-scale"]:
            found = description.find(f" {text}", at)
            check(found >= 0, f"{what}: the plot's description lacks {text} after {description[:at]!r}")
            at = found + len(text) + 1
        curves = self.curves(description)
        if result == "frame-only":
            check(told.startswith("Solo se han dibujado los ejes"), f"{what}: told {told!r}")
            check(values == before, f"{what}: the readout changed")
            check(curves == {1: None, 2: None}, f"{what}: curves described: {description!r}")
            self.checks += 3
            return
        check(told == self.summary(values), f"{what}: told {told!r}")
        check([v.split()[0] for v in values] == guide_step["readout"], f"{what}: readout {values}")
        top = float(guide_step["y-scale"][0])
        sliders = guide_step["sliders"]
        for projectile, at in ((1, 0), (2, 7)):
            numbers = curves[projectile]
            if numbers is None:
                # The other curve lies over all of it, as in the guide.
                colour, other = ("azul", "roja") if projectile == 1 else ("roja", "azul")
                check(f"La curva {other} tapa entera la {colour}." in description,
                      f"{what}: projectile {projectile} neither shown nor covered: {description!r}")
                continue
            start_x, start_y, high_x, high_y, end_x, end_y = numbers
            launched = sliders[at] == min(sliders[0], sliders[7])
            if launched:
                check((start_x, start_y) == (sliders[at + 1], sliders[at + 2]), f"{what}: start {numbers}")
            readout = guide_step["readout"][4 * (projectile - 1):4 * projectile]
            check((end_x, end_y) == (float(readout[0]), float(readout[1])), f"{what}: end {numbers}, {readout}")
            check(max(start_y, end_y) <= high_y <= top, f"{what}: highest point {numbers}, top {top}")
            self.checks += 3
        self.checks += 2

    # -- the session -------------------------------------------------------

    def session(self):
        started = time.monotonic()
        mark = self.mark()
        self.program = self.desktop.start_program(self.executable)
        app = yield Wait(self.application, "Balvento on the accessibility bus")
        self.qt_version = tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])
        self.figures["qt"] = app.get_toolkit_version()
        title = yield Wait(self.active_frame(TITLE_SCREEN), "the title screen to be active")
        continuar = self.find(title, "push button", "Continuar")
        yield Wait(self.focus_on(mark, continuar), "the focus on Continuar")
        self.check_title_screen(title)
        self.count_building_events(mark, "start-up")
        check(self.frame(SIMULATION_SCREEN) is None, "the simulation screen is built before Continuar")

        # "Continuar": the simulation screen, built now, active, the focus on
        # its first slider.
        mark = self.mark()
        yield from self.press(continuar)
        window = yield Wait(self.active_frame(SIMULATION_SCREEN), "the simulation screen to be active")
        first = self.find(window, "slider", SLIDERS[0][0])
        yield Wait(self.focus_on(mark, first), "the focus on the first slider")
        self.count_building_events(mark, "first Continuar")
        self.check_simulation_screen(window)
        # The title screen's hiding is told by an event of its own, which may
        # come after the new window's activation.
        yield Wait(lambda: "showing" not in self.states(title), "the title screen to stop showing")
        check(self.readout_values(window) == [NO_RESULT] * 8, f"a fresh readout: {self.readout_values(window)}")
        check(self.find(window, "panel", self.summary([NO_RESULT] * 8)), "the fresh readout group has a result")
        plot = self.find(window, "image", PLOT)
        check(plot.description.startswith("Vacío"), f"the plot before any run: {plot.description!r}")
        check("focusable" in self.states(plot), "the plot takes no focus")

        # The sliders through their values: any whole number, rounded, held
        # in the range; each echo follows.
        settings = [(SLIDERS[3][0], 20, 20), (SLIDERS[4][0], 45, 45), (SLIDERS[14][0], 5, 5),
                    (SLIDERS[10][0], 30, 30), (SLIDERS[11][0], 60, 60), (SLIDERS[8][0], -40, -40),
                    (SLIDERS[1][0], 7.6, 8), (SLIDERS[9][0], 250, 100)]
        for name, asked, value in settings:
            slider = self.find(window, "slider", name)
            yield from self.set_value(slider, asked)
            check(slider.queryValue().currentValue == value, f"{name!r} holds {slider.queryValue().currentValue}")
            echo = [o for o in self.descendants(window) if role(o) == "label"
                    and o.name.startswith("Valor ") and o.name.endswith(f", {value}")]
            check(echo, f"no echo shows {value} for {name!r}")
            self.checks += 1

        # "Aceptar": the result is told without the focus moving, by a
        # notice with the readout in one sentence.
        aceptar = self.find(window, "push button", "Aceptar")
        mark = self.mark()
        pressed = time.monotonic()
        yield from self.press(aceptar)
        yield Wait(lambda: self.notices(mark), "the notification of the result")
        self.figures["result told after"] = time.monotonic() - pressed
        values = self.readout_values(window)
        check(values != [NO_RESULT] * 8, "the readout was not written")
        told = self.notices(mark)
        check(len(told) == 1, f"the result was told {len(told)} times")
        check(told[0].told == self.summary(values), f"told {told[0].told!r}, shown {self.summary(values)!r}")
        check(self.find(window, "panel", self.summary(values)), "the readout group does not read the result")
        check(not self.since(mark, "object:state-changed:focused", detail1=1), "the focus moved")
        check("focused" in self.states(first), "the first slider lost the focus")
        self.figures["told"] = told[0].told
        self.checks += 4

        # A run the drawing gate refuses changes nothing and says why.
        end_time = self.find(window, "slider", SLIDERS[14][0])
        yield from self.set_value(end_time, 0)
        mark = self.mark()
        yield from self.press(aceptar)
        yield Wait(lambda: self.notices(mark), "why the run was refused")
        told = self.notices(mark)[0].told
        check(told.startswith("No se ha dibujado nada") and "los dos proyectiles" in told, f"refused: {told!r}")
        check(self.readout_values(window) == values, "a refused run changed the readout")
        yield from self.set_value(end_time, 5)
        # The same run again is told again.
        mark = self.mark()
        yield from self.press(aceptar)
        yield Wait(lambda: self.notices(mark), "the result told again")
        check(self.notices(mark)[0].told == self.summary(values), "the same run told other values")
        self.checks += 3

        # The guide's activities, step after step on the same screen.
        guide = activities()
        for name in RUN_ACTIVITIES:
            for number, guide_step in enumerate(guide[name], 1):
                yield from self.run_step(window, aceptar, f"{name} {number}", guide_step)
        values = self.readout_values(window)

        # The readout group takes the focus and reads the eight values.
        group = self.find(window, "panel", self.summary(values))
        action = group.queryAction()
        mark = self.mark()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("SetFocus"))
        yield Wait(self.focus_on(mark, group), "the focus on the readout group")
        self.checks += 1

        # "Regresar", then a screen reader that first meets the simulation
        # screen while it is hidden, and "Continuar": the screen shows as it
        # was left, showing and visible to that reader too.
        kept = ([self.find(window, "slider", name).queryValue().currentValue for name, *_ in SLIDERS],
                self.readout_values(window))
        mark = self.mark()
        yield from self.press(self.find(window, "push button", "Regresar"))
        title = yield Wait(self.active_frame(TITLE_SCREEN), "the title screen back")
        check({"showing", "visible"} <= self.states(title), f"title screen states {sorted(self.states(title))}")
        hidden = self.frame(SIMULATION_SCREEN)
        yield Wait(lambda: "showing" not in self.states(hidden), "the simulation screen to stop showing")
        for control in self.descendants(hidden):
            self.states(control)  # kept, as a screen reader keeps them
        mark = self.mark()
        yield from self.press(self.find(title, "push button", "Continuar"))
        # The window's activation and the focus come after every event of its
        # showing: once both are here, all of them are.
        activated = yield Wait(lambda: [e.source for e in self.since(mark, "window:activate")
                                        if e.description.startswith(SIMULATION_SCREEN)],
                               "the simulation screen to be activated again")
        window = activated[-1]
        check({"showing", "visible"} <= self.states(window),
              f"the simulation screen shown again is {sorted(self.states(window))}")
        yield Wait(lambda: [e for e in self.since(mark, "object:state-changed:focused", detail1=1)
                            if e.role == "panel"], "the focus back on the readout group")
        self.count_building_events(mark, "second Continuar")
        self.check_simulation_screen(window)
        check(([self.find(window, "slider", name).queryValue().currentValue for name, *_ in SLIDERS],
               self.readout_values(window)) == kept, "Regresar and Continuar lost values")
        check("focused" in self.states(self.find(window, "panel", self.summary(values))),
              "the readout group lost the focus")
        self.checks += 2

        # "Salir" ends the program.
        yield from self.press(self.find(window, "push button", "Regresar"))
        title = yield Wait(self.active_frame(TITLE_SCREEN), "the title screen before Salir")
        yield from self.press(self.find(title, "push button", "Salir"))
        code = yield Wait(lambda: (self.program.poll(),) if self.program.poll() is not None else None,
                          "the program to end")
        check(code[0] == 0, f"Salir ended the program with {code[0]}")
        yield Wait(lambda: self.application() is None, "Balvento to leave the accessibility bus")
        self.checks += 1
        self.figures["session"] = time.monotonic() - started

    def opened_activity(self):
        """balvento FILE: the simulation screen at once, the activity's first
        step on the sliders, its title and step told and on the status bar;
        "Regresar" leads to the title screen."""
        path = os.path.join(os.path.dirname(self.executable), "actividades", "actividad-1-alcance.balvento")
        first_step = activities()["alcance"][0]
        told = ("Actividad 1: el mismo disparo a distintos ángulos. Paso 1 de 3. "
                "Los dos vuelos enteros, hasta t = 8.")
        mark = self.mark()
        self.program = self.desktop.start_program(self.executable, arguments=[path])
        window = yield Wait(self.active_frame(SIMULATION_SCREEN), "the simulation screen opened with a file")
        check(self.frame(TITLE_SCREEN) is None or "showing" not in self.states(self.frame(TITLE_SCREEN)),
              "the title screen shows")
        heard = yield Wait(lambda: [e for e in self.notices(mark) if e.told == told], "the activity and its step told")
        check(self.find(window, "status bar", told), "the status bar does not name the step")
        values = [self.find(window, "slider", name).queryValue().currentValue for name, *_ in SLIDERS]
        check(values == first_step["sliders"], f"the sliders {values}, the guide's {first_step['sliders']}")
        check(self.readout_values(window) == [NO_RESULT] * 8, "opening pressed Aceptar")
        self.figures["opened"] = heard[0].told
        self.checks += 4
        yield from self.press(self.find(window, "push button", "Regresar"))
        title = yield Wait(self.active_frame(TITLE_SCREEN), "the title screen after Regresar")
        yield from self.press(self.find(title, "push button", "Salir"))
        yield Wait(lambda: self.program.poll() is not None, "the program to end")
        yield Wait(lambda: self.application() is None, "Balvento to leave the accessibility bus")


# The table of values, heard: an activity file opens the simulation screen
# with its sliders, "Aceptar" draws, Ctrl+T opens the table's window.
TABLE_CAPTION = "Balvento. Tabla de valores."
TABLE_ACTIVITY = "Vo1 = 20\nOo1 = 45\nto2 = 1\nXo2 = 10\nVo2 = 30\nOo2 = 60\nt = 5\n"
TABLE_SUMMARY = ("Valores del último Aceptar que dibujó. Proyectil 1 (azul): to 0, Xo 0, Yo 0, Vo 20, Oo 45, m 0, "
                 "C 0. Proyectil 2 (rojo): to 1, Xo 10, Yo 0, Vo 30, Oo 60, m 0, C 0. Hasta t 5. Una fila cada 0.2 s "
                 "y una en cada suceso.")
# Rows each 0.2 s from 0 to 5, and at both tops and projectile 1's return.
TABLE_ROWS = 29
# What a screen reader reads of some cells: (row, column) -> name.
TABLE_CELLS = {
    (0, 0): "instante 0.0",
    (2, 2): "altura del proyectil 1 en el instante 0.4, 4.9",
    (2, 6): "dirección del proyectil 1 en el instante 0.4, 35.9 grados",
    (2, 7): "posición horizontal del proyectil 2 en el instante 0.4, sin lanzar todavía",
    (8, 13): "suceso en el instante 1.44, altura máxima 1",
}
TABLE_HEADERS = ["instante", "posición horizontal del proyectil 1", "altura del proyectil 1",
                 "velocidad horizontal del proyectil 1", "velocidad vertical del proyectil 1",
                 "rapidez del proyectil 1", "dirección del proyectil 1, en grados",
                 "posición horizontal del proyectil 2", "altura del proyectil 2",
                 "velocidad horizontal del proyectil 2", "velocidad vertical del proyectil 2",
                 "rapidez del proyectil 2", "dirección del proyectil 2, en grados", "suceso"]


class TableSession(Session):
    """The table of values as a blind student walks it: its window's title
    and summary, every column's header in words, cells read with their
    instant and header, and the arrows moving from cell to cell."""

    def __init__(self, pyatspi, desktop, executable, activity):
        super().__init__(pyatspi, desktop, executable)
        self.activity = activity

    def key(self, *names):
        self.desktop.run(["xdotool", "key", "--delay", "60", *names])

    def session(self):
        started = time.monotonic()
        mark = self.mark()
        self.program = self.desktop.spawn("balvento-table", [self.executable, self.activity],
                                          env=self.desktop.env(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                               QT_QPA_PLATFORM="xcb", LANG="C.UTF-8"))
        app = yield Wait(self.application, "Balvento on the accessibility bus")
        self.qt_version = tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])
        window = yield Wait(self.active_frame(SIMULATION_SCREEN), "the simulation screen opened with the activity")
        yield from self.press(self.find(window, "push button", "Aceptar"))
        yield Wait(lambda: self.notices(mark), "what Aceptar told")
        mark = self.mark()
        self.key("ctrl+t")

        def table_frame():
            app_ = self.application()
            for w in app_ if app_ is not None else []:
                try:
                    if w is not None and w.name == TABLE_CAPTION and "active" in self.states(w):
                        return w
                except Exception:
                    continue
            return None
        frame = yield Wait(table_frame, "the table's window to be active")
        check(role(frame) == "frame", f"the table's window is a {role(frame)!r}")
        check(frame.description == TABLE_SUMMARY, f"the window's description {frame.description!r}")
        summary = [o for o in self.descendants(frame) if role(o) == "label" and o.name == TABLE_SUMMARY]
        check(len(summary) == 1, f"{len(summary)} summary lines")
        table = self.find(frame, "table", "Tabla de valores")
        check(table.description == TABLE_SUMMARY, f"the table's description {table.description!r}")
        cells = table.queryTable()
        check((cells.nRows, cells.nColumns) == (TABLE_ROWS, 14), f"{cells.nRows} rows, {cells.nColumns} columns")
        headers = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
        check(headers == TABLE_HEADERS, f"headers {headers}")
        for (row, column), name in TABLE_CELLS.items():
            got = cells.getAccessibleAt(row, column).name
            check(got == name, f"cell {row}, {column}: {got!r}")
        self.checks += 5

        # The arrows walk the table; each cell taking the focus is told. Qt
        # 6.8 (Debian 13) tells the first cell's focus only once an arrow
        # moves it; Qt 6.4 as soon as the window opens. Whether a later Qt
        # tells it at once again shows by taking the version test out.
        if self.qt_version < (6, 8):
            yield Wait(lambda: [e for e in self.since(mark, "object:state-changed:focused", detail1=1)
                                if e.role == "table cell"], "the focus on the table's first cell")
        for keys, name in ((("Down", "Down"), "instante 0.4"), (("Right", "Right"), TABLE_CELLS[(2, 2)])):
            mark = self.mark()
            self.key(*keys)
            told = yield Wait(lambda: [e for e in self.since(mark, "object:state-changed:focused", detail1=1)
                                       if e.role == "table cell" and e.name == name],
                              f"the focus on {name!r}")
            check(told, name)
            self.checks += 1

        # Esc closes the table's window, and the simulation screen is active
        # again.
        self.key("Escape")
        yield Wait(self.active_frame(SIMULATION_SCREEN), "the simulation screen active after Esc")
        check(table_frame() is None, "the table's window is still active")
        self.checks += 1
        self.program.terminate()
        code = yield Wait(lambda: (self.program.poll(),) if self.program.poll() is not None else None,
                          "the program to end")
        self.figures["table session"] = time.monotonic() - started
        del code


def table_session(desktop, pyatspi, executable):
    """Runs the table's session on the same desktop; the checks it passed."""
    activity = os.path.join(desktop.home, "tabla.balvento")
    with open(activity, "w", encoding="utf-8") as file:
        file.write(TABLE_ACTIVITY)
    session = TableSession(pyatspi, desktop, executable, activity)
    session.run()
    return session


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(argv[1])
    with Desktop(timeout=WAIT) as desktop:
        import pyatspi  # after the desktop: it connects to the buses named in the environment
        session = Session(pyatspi, desktop, executable)
        try:
            session.run()
            session.run(session.opened_activity)
            table = table_session(desktop, pyatspi, executable)
        except BaseException:
            for name in ("balvento", "balvento-table", "at-spi", "openbox"):
                log = desktop.log_of(name).strip()
                if log:
                    print(f"--- {name} log\n{log}", file=sys.stderr)
            raise
    for what, (total, words, live) in ((k, v) for k, v in session.figures.items() if isinstance(v, tuple)):
        print(f"{what}: {total} events, {words} name or description changes, {live} of them of live objects")
    print(f"told after Aceptar ({session.figures['result told after']:.2f} s): {session.figures['told']}")
    for what, told in session.figures.get("steps", []):
        print(f"  {what}: {told}")
    print(f"told after opening a file: {session.figures['opened']}")
    print(f"Qt {session.figures['qt']}: {session.checks} checks passed; the session took {session.figures['session']:.1f} s")
    print(f"the table of values: {table.checks} checks passed in {table.figures['table session']:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
