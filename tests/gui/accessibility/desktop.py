"""A private desktop for driving Balvento as a screen reader does.

An X server of its own (Xvfb), a window manager (without one the first window
never becomes active and no focus is announced), a private D-Bus session and
the accessibility bus on it; a desktop of another kind may go without any of
the last three. The X server keeps its screen in a file, which screen()
reads. Every process started here runs in a process group of its own and is
ended with its group, also when the caller fails. Nothing of the caller's
desktop or buses is touched.
"""

import ctypes
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time

_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # Should the driving script itself be killed, its children go with it.
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


class DesktopError(RuntimeError):
    pass


def wait_until(condition, timeout, what, interval=0.05):
    """Polls condition() until it returns something true, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise DesktopError(f"gave up after {timeout} s waiting for {what}")
        time.sleep(interval)


class Desktop:
    """Use as a context manager; env() is the environment for clients."""

    def __init__(self, timeout=30, session_bus=True, accessibility_bus=True, window_manager=True):
        self.timeout = timeout
        self.session_bus = session_bus
        self.accessibility_bus = accessibility_bus and session_bus
        self.window_manager = window_manager
        self._processes = []  # (name, Popen), in the order started
        self.home = tempfile.mkdtemp(prefix="balvento-desktop-")
        self.runtime = os.path.join(self.home, "run")
        os.mkdir(self.runtime, 0o700)
        self.display = None
        self.bus = None

    # -- processes ---------------------------------------------------------

    def spawn(self, name, argv, env=None, pass_fds=()):
        log = open(os.path.join(self.home, f"{name}.log"), "wb")
        process = subprocess.Popen(
            argv,
            env=env if env is not None else self.env(),
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=subprocess.STDOUT,
            pass_fds=pass_fds,
            start_new_session=True,
            preexec_fn=_die_with_parent,
        )
        log.close()
        self._processes.append((name, process))
        return process

    def log_of(self, name):
        with open(os.path.join(self.home, f"{name}.log"), "rb") as log:
            return log.read().decode("utf-8", "replace")

    @staticmethod
    def _group_alive(pgid):
        try:
            os.killpg(pgid, 0)
        except ProcessLookupError:
            return False
        except PermissionError:
            return True
        return True

    def end(self, process, grace=5.0):
        """Ends a process and every process of its group, by the group's id."""
        pgid = process.pid  # each one leads a session, hence a group, of its own
        for sig in (signal.SIGTERM, signal.SIGKILL):
            if process.poll() is None or self._group_alive(pgid):
                try:
                    os.killpg(pgid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + grace
            while time.monotonic() < deadline:
                if process.poll() is not None and not self._group_alive(pgid):
                    return
                time.sleep(0.05)
        process.wait(timeout=grace)

    def stop(self):
        for _name, process in reversed(self._processes):
            self.end(process)
        self._processes.clear()
        shutil.rmtree(self.home, ignore_errors=True)

    # -- the desktop -------------------------------------------------------

    def env(self, **extra):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "WAYLAND"))}
        env.pop("DISPLAY", None)
        env["XDG_RUNTIME_DIR"] = self.runtime
        # What the desktop's programs keep (openbox's log, dconf's settings)
        # stays in the desktop's own folder, out of the user's home.
        env["XDG_CACHE_HOME"] = os.path.join(self.home, "cache")
        env["XDG_CONFIG_HOME"] = os.path.join(self.home, "config")
        if self.display:
            env["DISPLAY"] = self.display
        if self.bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus
        env.update(extra)
        return env

    def _read_line(self, fd, what):
        # The line a freshly started server writes once it is ready.
        data = b""
        deadline = time.monotonic() + self.timeout
        os.set_blocking(fd, False)
        while not data.endswith(b"\n"):
            try:
                chunk = os.read(fd, 256)
            except BlockingIOError:
                chunk = None
            if chunk == b"":
                raise DesktopError(f"{what} ended before it was ready")
            if chunk:
                data += chunk
            elif time.monotonic() > deadline:
                raise DesktopError(f"{what} did not start in {self.timeout} s")
            else:
                time.sleep(0.02)
        os.close(fd)
        return data.decode().strip()

    def _start_x(self):
        read, write = os.pipe()
        self.framebuffer = os.path.join(self.home, "screen")
        os.mkdir(self.framebuffer)
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                            "-fbdir", self.framebuffer, "-nolisten", "tcp", "-noreset"], pass_fds=(write,))
        os.close(write)
        self.display = ":" + self._read_line(read, "Xvfb")

    def _start_session_bus(self):
        read, write = os.pipe()
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--print-address={write}"], pass_fds=(write,))
        os.close(write)
        self.bus = self._read_line(read, "the D-Bus session")

    def run(self, argv):
        """A short command on this desktop, such as xdotool's keys."""
        subprocess.run(argv, env=self.env(), check=True, stdout=subprocess.DEVNULL, timeout=self.timeout)

    def _command_succeeds(self, argv):
        return subprocess.run(argv, env=self.env(), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=self.timeout).returncode == 0

    def _start_accessibility_bus(self):
        self.spawn("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_until(lambda: self._command_succeeds(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"]), self.timeout, "the accessibility bus")

    def _start_window_manager(self):
        self.spawn("openbox", ["openbox", "--sm-disable"])
        wait_until(lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(), capture_output=True,
            timeout=self.timeout).stdout, self.timeout, "the window manager")

    def screen(self, x, y, width, height):
        """The pixels of a rectangle of the screen as they are now, a row
        after another: Xvfb's screen file is an XWD image, its header of
        25 numbers (big-endian) and a name, then its colours, then its rows."""
        with open(os.path.join(self.framebuffer, "Xvfb_screen0"), "rb") as image:
            data = image.read()
        header = struct.unpack(">25I", data[:100])
        if header[1] != 7:
            raise DesktopError(f"the X server's screen file is no XWD image of version 7 (version {header[1]})")
        header_size, bits_per_pixel, bytes_per_line, colours = header[0], header[11], header[12], header[19]
        start = header_size + 12 * colours
        pixel = bits_per_pixel // 8
        return b"".join(data[start + row * bytes_per_line + x * pixel:start + row * bytes_per_line + (x + width) * pixel]
                        for row in range(y, y + height))

    def __enter__(self):
        try:
            self._start_x()
            if self.session_bus:
                self._start_session_bus()
            if self.accessibility_bus:
                self._start_accessibility_bus()
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self.stop()
            raise
        # This process talks to the same buses as its clients.
        for key in [k for k in os.environ if k.startswith(("AT_SPI", "WAYLAND"))]:
            del os.environ[key]
        os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
        os.environ.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime)
        if self.bus:
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.bus
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start_program(self, executable, name="balvento", arguments=(), language="es", locale="C.UTF-8",
                      locales=None, accessible=True, **environment):
        """The program as a screen reader user starts it, in Spanish whatever
        the machine's language (LANGUAGE comes first), its numbers C's; or
        in another language on a desktop set to a locale of it (taken from
        the folder locales when the system has none); or, not accessible, as
        anyone starts it on a desktop that asks for no screen reader. The
        environment given is added last."""
        env = {key: value for key, value in self.env().items() if not key.startswith("LC_")}
        env.update(QT_QPA_PLATFORM="xcb", LANG=locale, LANGUAGE=language)
        if accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if locales:
            env["LOCPATH"] = locales
        env.update(environment)
        return self.spawn(name, [executable, *arguments], env=env)
