"""Debian's Chromium, headless, driven through its WebDriver (Selenium), and
the browser folder served on 127.0.0.1 by scripts/serve-web: shared by the
browser test and the load benchmark."""
import os
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")


def serve(folder):
    """The server, started, and the address it prints."""
    server = subprocess.Popen([sys.executable, SERVE, folder, "--port", "0"], stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def browser(profile, *extra):
    """A fresh headless Chromium with nothing of its own going on: no first-run
    pages, no background traffic, no component updates, no sync, a profile of
    its own (PROFILE, an empty folder), which also takes what Chromium would
    keep in the user's configuration and cache folders (its crash reports, the
    shader cache). WebGL drawn on the CPU, as on a machine without a graphics
    card."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless", "--no-first-run", "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-breakpad", "--user-data-dir=" + profile, "--window-size=1280,900",
                 "--enable-unsafe-swiftshader", *extra]:
        options.add_argument(flag)
    # Chromium's sandbox cannot start as root.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(profile, "config"),
               XDG_CACHE_HOME=os.path.join(profile, "cache"))
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=env), options=options)


def profile_folder():
    return tempfile.mkdtemp(prefix="balvento-chromium-")
