#!/usr/bin/env python3
"""How long a student waits for the browser version, from a server on this
machine (scripts/serve-web, which sends the .gz copies):

    bench/web/load_bench.py [FOLDER] [--runs N]

For each run, a fresh headless Chromium (tests/web/chromium.py) opens the page
and the time from navigation to the title screen shown is taken: the page's
own mark when the program starts ("balvento-abierto"), and the first
screenshot that shows the title window, centred. Beside it, the floor: in the
same fresh browser, at the same speed, what no page can do without, fetching
balvento.wasm from the same server and compiling it
(WebAssembly.compileStreaming, as the loader does), from a page of the
folder's that loads nothing else; the title screen is told as a ratio to it
too. N runs (default 5) at full speed, then N with the CPU slowed four times
(the DevTools protocol's Emulation.setCPUThrottlingRate). Also the bytes the
page loads, as sent (gzip) and as stored. Goal: the title screen within 2 s
slowed four times. Not a test: a missed goal is reported, not failed.
"""
import argparse
import glob
import io
import os
import shutil
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))

from PIL import Image  # noqa: E402

# No compiled copy of it left in the source tree.
sys.dont_write_bytecode = True
from chromium import browser, profile_folder, serve  # noqa: E402

GOAL_SLOWED = 2.0


def title_shown(driver):
    """True once a screenshot has the window standing alone, centred, on the
    screen's colour: the title screen painted."""
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    background = shot.getpixel((0, 0))
    if background == shot.getpixel((shot.width // 2, shot.height // 2)):
        return False
    bbox = shot.convert("L").point(lambda v: 0 if v == background[0] else 255).getbbox()
    if bbox is None:
        return False
    left, top, right, bottom = bbox
    return abs(left - (shot.width - right)) <= 3 and abs(top - (shot.height - bottom)) <= 3


def one_load(url, slowdown):
    profile = profile_folder()
    driver = browser(profile)
    try:
        if slowdown > 1:
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
        driver.get(url)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and not title_shown(driver):
            time.sleep(0.02)
        shown = driver.execute_script("return performance.now()") / 1000
        started = driver.execute_script(
            "const m = performance.getEntriesByName('balvento-abierto'); return m.length ? m[0].startTime : null")
        resources = driver.execute_script(
            "return performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))"
            ".map(e => [e.name, e.encodedBodySize, e.decodedBodySize])")
        return shown, (started or 0) / 1000, resources
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def one_floor(url, slowdown):
    """Seconds to fetch and compile balvento.wasm alone, in a fresh browser."""
    profile = profile_folder()
    driver = browser(profile)
    try:
        if slowdown > 1:
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
        # A page of the folder's that runs nothing: its licence, as text.
        driver.get(url + "LICENSE.txt")
        driver.set_script_timeout(60)
        return driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const start = performance.now();
            WebAssembly.compileStreaming(fetch("balvento.wasm"))
                .then(() => done((performance.now() - start) / 1000), e => done(-1));""")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    folder = args.folder or sorted(glob.glob(os.path.join(os.path.dirname(__file__), "..", "..", "build", "web",
                                                          "balvento-*-web")))[-1]
    server, url = serve(folder)
    try:
        resources = None
        for slowdown in (1, 4):
            shown, started, floor = [], [], []
            for _ in range(args.runs):
                s, r, resources = one_load(url, slowdown)
                shown.append(s)
                started.append(r)
                floor.append(one_floor(url, slowdown))
            print(f"CPU / {slowdown}: title screen shown {statistics.median(shown):.2f} s median "
                  f"({min(shown):.2f} to {max(shown):.2f}), program started {statistics.median(started):.2f} s, "
                  f"{args.runs} runs")
            print(f"CPU / {slowdown}: the floor, balvento.wasm fetched and compiled alone, "
                  f"{statistics.median(floor):.2f} s median ({min(floor):.2f} to {max(floor):.2f}); "
                  f"the title screen at {statistics.median(shown) / statistics.median(floor):.2f}x it")
            if slowdown == 4:
                met = "met" if statistics.median(shown) <= GOAL_SLOWED else "missed"
                print(f"goal: title screen within {GOAL_SLOWED:.1f} s with the CPU slowed 4 times: {met}")
        resources = {os.path.basename(r[0]) or "index.html": r for r in resources}.values()
        sent = sum(r[1] for r in resources)
        stored = sum(r[2] for r in resources)
        for name, encoded, decoded in sorted(resources, key=lambda r: -r[2]):
            print(f"  {os.path.basename(name) or 'index.html'}: {encoded} bytes sent, {decoded} stored")
        print(f"bytes: {sent} sent (gzip), {stored} stored")
    finally:
        server.terminate()
        server.wait()


main()
