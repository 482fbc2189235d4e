#!/usr/bin/env python3
"""The browser build as a student uses it, in a headless Chromium driven by
Selenium, served from 127.0.0.1:

    browser_test.py FOLDER EXPECTED_RUN

FOLDER is the folder scripts/build-web makes; EXPECTED_RUN is this build's
expected_run, whose screen the browser's is compared with. The page loads, the
title screen opens centred, Enter goes to the simulation screen, the sliders
are set from the keyboard and Enter runs "Aceptar"; then the traces' pixels
must be those of this build's plot for the same sliders, and the eight readout
values, read off the page, those of this build's readout. A refused run leaves
plot and readout as they were; a slider's context menu is in Spanish; Esc
("Regresar") and Enter ("Continuar") bring the simulation screen back as it was
left; "Salir" leaves the page's closing message, and only it, in Spanish, with
the focus on its button; without WebGL, or opened from the disk, the page says
why, in the language the address asks for ("?lang=ca") or else the browser's,
and the program speaks it too. The browser's window resized or zoomed with
either screen open, the screen is the one a page of that size opens with: laid
out again and centred. Every licence of what the folder carries is in it. A link with an activity, a
faulty one, the menu's guide activities and Ctrl+O (check_activities). The
teachers' guide in every language beside the page, whole, which the page's
notices offer in their language, and whose links open an activity and a step
(check_guide); without JavaScript the page says so in every language, each
marked as such, and offers each language's guide (check_without_script).
Exits 77 (skipped) when FOLDER has not been built.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

FOLDER, EXPECTED_RUN = sys.argv[1], sys.argv[2]
if not os.path.isfile(os.path.join(FOLDER, "index.html")):
    print(f"browser_test: {FOLDER} is not built (scripts/build-web); skipped")
    sys.exit(77)

import io  # noqa: E402

from PIL import Image, ImageOps  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# No compiled copy of it left in the source tree.
sys.dont_write_bytecode = True
from chromium import browser, profile_folder, serve  # noqa: E402

TRACE_COLOURS = {(0, 0, 225), (225, 0, 0)}
LABELS = ["Label27", "Label28", "Label29", "Label30", "Label35", "Label36", "Label37", "Label38"]

# The run, as keys pressed on each slider in the order Tab walks them (the
# simulation screen opens with the first slider focused): Page Down moves a
# slider by its large step towards its maximum, Right by its small step.
KEYS = [
    ("HScroll1", []), ("HScroll3", []), ("HScroll5", []),
    ("HScroll7", [Keys.PAGE_DOWN] * 5),    # first.Vo 50
    ("HScroll9", [Keys.PAGE_DOWN] * 9),    # first.Oo 45
    ("HScroll2", []), ("HScroll4", []), ("HScroll6", []),
    ("HScroll8", [Keys.PAGE_DOWN] * 4),    # second.Vo 40
    ("HScroll10", [Keys.PAGE_DOWN] * 12),  # second.Oo 60
    ("HScroll11", [Keys.PAGE_DOWN] * 2),   # first.m 10
    ("HScroll13", [Keys.RIGHT] * 3),       # first.C 3
    ("HScroll15", []),
    ("HScroll14", [Keys.PAGE_DOWN] + [Keys.RIGHT] * 3),  # t 8
]
SETTINGS = ["HScroll7=50", "HScroll9=45", "HScroll8=40", "HScroll10=60", "HScroll11=10", "HScroll13=3",
            "HScroll14=8"]

# A Spanish browser: the page and the program speak the browser's language.
SPANISH = ["--lang=es", "--accept-lang=es-ES,es"]

# What the page says in each language, as written for it: the heading of its
# notice that the program cannot open, the first sentence of the reason it
# gives without WebGL, and its link to the guide.
PAGE_TEXTS = {
    "es": ("Balvento no puede abrirse aquí",
           "Balvento dibuja sus ventanas con WebGL, y este navegador no lo tiene o lo tiene desactivado.",
           "Guía docente"),
    "ca": ("Balvento no es pot obrir aquí",
           "Balvento dibuixa les finestres amb WebGL, i aquest navegador no en té o el té desactivat.",
           "Guia docent"),
    "eu": ("Balvento ezin da hemen ireki",
           "Balventok WebGL bidez marrazten ditu leihoak, eta nabigatzaile honek ez du edo desaktibatuta dauka.",
           "Irakasleen gida"),
    "gl": ("Balvento non se pode abrir aquí",
           "Balvento debuxa as súas xanelas con WebGL, e este navegador non o ten ou tena desactivado.",
           "Guía docente"),
    "en": ("Balvento cannot open here",
           "Balvento draws its windows with WebGL, and this browser does not have it or has it turned off.",
           "Teachers' guide"),
}

# The page's language without WebGL: how it was asked for, the flags of the
# browser and the language the page must speak.
PAGE_LANGUAGES = [
    ("?lang=ca", "?lang=ca", [], "ca"),
    ("&lang=eu", "?x=1&lang=eu", [], "eu"),
    ("a Catalan browser", "", ["--lang=ca", "--accept-lang=ca,es"], "ca"),
    ("a Galician browser", "", ["--lang=gl", "--accept-lang=gl"], "gl"),
    ("an English browser", "", ["--lang=en-GB", "--accept-lang=en-GB,en"], "en"),
    ("a French browser", "", ["--lang=fr", "--accept-lang=fr"], "es"),
    ("?lang=en over a Catalan browser", "?lang=en", ["--lang=ca", "--accept-lang=ca"], "en"),
]

# The program in the language the address or the browser asks for: the
# title screen's two buttons, as the OCR reads them.
PROGRAM_LANGUAGES = [
    ("?lang=en", "?lang=en", [], ("Continue", "Exit")),
    ("a Basque browser", "", ["--lang=eu", "--accept-lang=eu"], ("Jarraitu", "Irten")),
]

# Sizes of the page the screens must follow: the browser's window shrunk, and
# zoomed to 150 % (a 1280 x 900 window shows 853 x 600 page pixels, each 1.5
# device pixels): (width, height, device pixels per page pixel).
PAGE_SIZES = [(1024, 600, 1), (800, 600, 1), (853, 600, 1.5)]

# The licences the folder must carry, for what it holds: (the licence's file
# in the folder, words that name what it covers, and what shows that the
# program carries that thing: a resource name compiled into balvento.wasm,
# which rcc keeps in UTF-16, or None for what every build holds).
LICENCES = [
    ("LICENSE.txt", "GNU GENERAL PUBLIC LICENSE", None),
    ("licencias/libqt6core6.txt", "src/3rdparty/wasm/DejaVuSans.ttf", None),
    ("licencias/emscripten.txt", "Emscripten", None),
    ("licencias/fonts-liberation2.txt", "Liberation", "LiberationSans-Regular.ttf"),
    ("licencias/qt6-translations-l10n.txt", "qttranslations", "qtbase_es.qm"),
]

# The guides, which the folder carries as HTML pages under the same names,
# and the check of such a page.
DOCS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")
CHECK_GUIDE_HTML = os.path.join(DOCS, "..", "tests", "packaging", "check-guide-html")
LANGUAGES = ["es", "ca", "eu", "gl", "en"]


def guide_page(language):
    return "guia-docente.html" if language == "es" else f"guia-docente.{language}.html"


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


def screenshot(driver):
    return Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")


def settled(driver, seconds=20):
    """The page once two screenshots a moment apart agree."""
    deadline = time.monotonic() + seconds
    last = screenshot(driver)
    while time.monotonic() < deadline:
        time.sleep(0.3)
        now = screenshot(driver)
        if now.tobytes() == last.tobytes():
            return now
        last = now
    return last


def window_box(shot):
    """The box of what differs from the colour of the screen's corner: the open window."""
    background = shot.getpixel((0, 0))
    pixels, w, h = shot.load(), shot.width, shot.height
    xs, ys = [], []
    for y in range(0, h, 2):
        for x in range(0, w, 2):
            if pixels[x, y] != background:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def centred(box, shot):
    left, top, right, bottom = box
    return abs(left - (shot.width - 1 - right)) <= 3 and abs(top - (shot.height - 1 - bottom)) <= 3


def trace_pixels(image, origin=(0, 0), size=None):
    ox, oy = origin
    w, h = size or image.size
    pixels = image.load()
    found = set()
    for y in range(h):
        for x in range(w):
            if 0 <= ox + x < image.width and 0 <= oy + y < image.height and pixels[ox + x, oy + y] in TRACE_COLOURS:
                found.add((x, y, pixels[ox + x, oy + y]))
    return found


def first_trace_pixel(image):
    pixels = image.load()
    for y in range(image.height):
        for x in range(image.width):
            if pixels[x, y] in TRACE_COLOURS:
                return x, y
    return None


def read_box(shot, box, separator):
    """One readout value as tesseract reads it off the screen: the box inside
    its border, eight times as large, black on white with a margin, at a few
    thresholds, since the small digits come out differently at each."""
    x, y, w, h = box
    crop = shot.crop((x + 2, y + 2, x + w - 2, y + h - 2)).convert("L")
    crop = crop.resize((crop.width * 8, crop.height * 8), Image.BICUBIC)
    reads = []
    for threshold in (140, 180, None):
        picture = crop if threshold is None else crop.point(lambda v, t=threshold: 255 if v > t else 0)
        with tempfile.NamedTemporaryFile(suffix=".png") as f:
            ImageOps.expand(picture, border=20, fill=255).save(f.name)
            out = subprocess.run(["tesseract", f.name, "-", "--psm", "7", "-c",
                                  "tessedit_char_whitelist=0123456789-" + separator],
                                 capture_output=True, text=True, check=False).stdout
        reads.append("".join(out.split()))
    return reads


def read_text(picture):
    """Lines of text as tesseract reads them, twice as large."""
    with tempfile.NamedTemporaryFile(suffix=".png") as f:
        picture.convert("L").resize((picture.width * 2, picture.height * 2), Image.BICUBIC).save(f.name)
        return subprocess.run(["tesseract", f.name, "-", "--psm", "6"], capture_output=True, text=True,
                              check=False).stdout


def set_page_size(driver, size):
    """The page as a browser's window of SIZE shows it, or as at the start (None)."""
    if size is None:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    else:
        width, height, ratio = size
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})


def wait_for_state(driver, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and driver.execute_script(
            "return document.documentElement.dataset.estado") == "cargando":
        time.sleep(0.1)
    return driver.execute_script("return document.documentElement.dataset.estado")


def opened_at(url, size, profiles, work):
    """The title screen and the simulation screen as a page of SIZE opens them."""
    profiles.append(profile_folder())
    driver = browser(profiles[-1], *SPANISH)
    try:
        set_page_size(driver, size)
        driver.get(url)
        if wait_for_state(driver) != "abierto":
            return None, None
        title = settled(driver)
        press(driver, Keys.ENTER)
        simulation = settled(driver)
        name = f"{size[0]}x{size[1]}x{size[2]}"
        title.save(os.path.join(work, f"opened-title-{name}.png"))
        simulation.save(os.path.join(work, f"opened-simulation-{name}.png"))
        return title, simulation
    finally:
        driver.quit()


def whole_and_centred(shot):
    box = window_box(shot)
    return box is not None and centred(box, shot) and box[0] > 0 and box[1] > 0 and \
        box[2] < shot.width - 1 and box[3] < shot.height - 1


def check_follows_page(driver, opened, screen, shot_at_start, work):
    """The open screen, with the page resized or zoomed under it, as a page of
    that size opens it; back at the start, as it was."""
    for size in PAGE_SIZES:
        set_page_size(driver, size)
        shot = settled(driver)
        shot.save(os.path.join(work, f"{screen}-{size[0]}x{size[1]}x{size[2]}.png"))
        expected = opened[size][0 if screen == "title" else 1]
        if size[2] == 1:
            check(expected is not None and shot.tobytes() == expected.tobytes(),
                  f"the {screen} screen, the page changed to {size}, is the one a page of that size opens with")
        else:
            # Zoomed, Qt 6.4 draws the texts of a window whose pixel ratio
            # changed from other glyphs than a new window's: the window's
            # place and size are compared.
            check(expected is not None and window_box(shot) == window_box(expected),
                  f"the {screen} screen, the page zoomed to {size}, stands where a page of that size opens it "
                  f"({window_box(shot)}, {expected and window_box(expected)})")
        check(whole_and_centred(shot), f"the {screen} screen at {size} is whole and centred {window_box(shot)}")
    # Smaller than the window at its smallest, the page scrolls over a screen
    # that holds it: at least the simulation screen at half its 10830 x 8130
    # twips, 15 to a pixel.
    set_page_size(driver, (320, 240, 1))
    settled(driver)
    extent = driver.execute_script("return [document.documentElement.scrollWidth, "
                                   "document.documentElement.scrollHeight]")
    check(extent[0] >= 10830 // 30 and extent[1] >= 8130 // 30,
          f"a page of 320 x 240 scrolls over a screen that holds the {screen} screen ({extent})")
    set_page_size(driver, None)
    back = settled(driver)
    check(back.tobytes() == shot_at_start.tobytes(), f"the {screen} screen, the page back as it was, is as it was")


def check_licences(folder):
    with open(os.path.join(folder, "balvento.wasm"), "rb") as f:
        program = f.read()
    listed = {name for name, _, _ in LICENCES}
    for name, words, carried in LICENCES:
        if carried is not None:
            check(carried.encode("utf-16-be") in program, f"the program carries {carried}")
        path = os.path.join(folder, name)
        text = open(path, encoding="utf-8").read() if os.path.isfile(path) else ""
        check(words in text, f"the folder's {name} covers {words}")
    present = {os.path.join("licencias", f) for f in os.listdir(os.path.join(folder, "licencias"))}
    check(present <= listed, f"every licence in the folder is one this test knows ({sorted(present - listed)})")


def button_words(shot):
    """The title screen's two buttons as the OCR reads them, each alone: the
    halves of the window's lowest eighth, three times as large, as one line."""
    box = window_box(shot)
    if box is None:
        return ""
    left, top, right, bottom = box
    width, band = right - left, bottom - (bottom - top) // 8
    words = []
    for x0, x1 in ((left + width // 10, left + width // 2 - width // 10), (left + width // 2 + width // 10,
                                                                           right - width // 10)):
        button = shot.crop((x0, band, x1, bottom)).convert("L")
        with tempfile.NamedTemporaryFile(suffix=".png") as f:
            button.resize((button.width * 3, button.height * 3), Image.BICUBIC).save(f.name)
            words.append(subprocess.run(["tesseract", f.name, "-", "--psm", "7"], capture_output=True, text=True,
                                        check=False).stdout)
    return " ".join(words)


def press(driver, *keys):
    actions = ActionChains(driver)
    for key in keys:
        actions.send_keys(key)
        actions.pause(0.05)
    actions.perform()
    time.sleep(0.3)


# An activity's sliders in a link and as this build's expected_run names
# them: the same run as KEYS.
LINK = "titulo=Enlace+de+prueba&Vo1=50&Oo1=45&Vo2=40&Oo2=60&m1=10&C1=3&t=8"
# The first steps of the guide's activities 1 and 2, as docs/actividades.txt gives them.
ACTIVITY_1 = ["HScroll7=40", "HScroll9=30", "HScroll8=40", "HScroll10=60", "HScroll14=8"]
ACTIVITY_2 = ["HScroll7=30", "HScroll9=45", "HScroll8=30", "HScroll10=45", "HScroll12=2", "HScroll15=1",
              "HScroll14=5"]


def wait_open(driver):
    return wait_for_state(driver) == "abierto"


def same_traces(shot, expected_plot):
    """Whether the shot's traces are the expected plot's, laid over each other by their first pixel."""
    ours, theirs = first_trace_pixel(shot), first_trace_pixel(expected_plot)
    if ours is None or theirs is None:
        return False, None
    origin = (ours[0] - theirs[0], ours[1] - theirs[1])
    return trace_pixels(shot, origin, expected_plot.size) == trace_pixels(expected_plot), origin


def expected_plots(work):
    """This build's plots of the link's run and of activities 1 and 2's first steps."""
    plots = {}
    for name, settings in (("link", SETTINGS), ("activity-1", ACTIVITY_1), ("activity-2", ACTIVITY_2)):
        plots[name] = os.path.join(work, f"expected-{name}.png")
        subprocess.run([EXPECTED_RUN, plots[name]] + settings, capture_output=True, check=True)
        plots[name] = Image.open(plots[name]).convert("RGB")
    return plots


def check_activities(url, work, plots):
    """A link with an activity opens the simulation screen with its sliders:
    Enter ("Aceptar") then draws what this build draws for them. A changed link
    with a fault shows its message and changes nothing. Ctrl+O opens the
    browser's file picker, and the file chosen sets the sliders. The context
    menu offers the guide's activities and "Copiar enlace"."""
    profile = profile_folder()
    driver = browser(profile, *SPANISH)
    try:
        driver.get(url + "#" + LINK)
        if not check(wait_open(driver), "the program runs from a link"):
            return
        opened = settled(driver)
        opened.save(os.path.join(work, "link.png"))
        check(first_trace_pixel(opened) is None, "opening a link does not press Aceptar")
        press(driver, Keys.ENTER)
        run = settled(driver)
        run.save(os.path.join(work, "link-run.png"))
        same, origin = same_traces(run, plots["link"])
        if not check(same, "a link sets the sliders it names: Aceptar draws this build's run"):
            return

        # A fault in a changed link: the message, the sliders as they were.
        driver.execute_script("location.hash = 'Vo1=400'")
        fault = settled(driver)
        fault.save(os.path.join(work, "link-fault.png"))
        words = " ".join(read_text(fault).split())
        check("no trae una actividad" in words and "400" in words, f"a faulty link says why ({words!r})")
        press(driver, Keys.ENTER)  # the message box's OK
        press(driver, Keys.ENTER)  # "Aceptar" again
        check(same_traces(settled(driver), plots["link"])[0], "a faulty link changed the sliders")

        # The context menu, from a right click on the plot.
        canvas = driver.find_element(By.ID, "pantalla")
        ActionChains(driver).move_to_element_with_offset(
            canvas, origin[0] + 120 - canvas.size["width"] // 2,
            origin[1] + 120 - canvas.size["height"] // 2).context_click().perform()
        menu = settled(driver)
        menu.save(os.path.join(work, "activity-menu.png"))
        words = read_text(menu.crop((origin[0] + 120, origin[1] + 120, origin[0] + 520, origin[1] + 420)))
        # (tesseract may read "guía" without its accent)
        check(all(item in words for item in ("Actividades de la gu", "Abrir actividad", "Guardar actividad",
                                             "Copiar enlace")), f"the context menu's items ({words!r})")
        # The guide's second activity, from the menu's first item.
        press(driver, Keys.DOWN, Keys.RIGHT, Keys.DOWN, Keys.ENTER)
        settled(driver)
        press(driver, Keys.ENTER)
        built_in = settled(driver)
        built_in.save(os.path.join(work, "built-in-run.png"))
        check(same_traces(built_in, plots["activity-2"])[0], "the guide's activity 2 opens from the menu")

        # Ctrl+O: the page's file picker, kept in the page to be given a file.
        driver.execute_script("""
            const remove = Node.prototype.removeChild;
            Node.prototype.removeChild = function (child) {
                if (child instanceof HTMLInputElement && child.type === 'file') {
                    child.id = 'selector-de-archivos';
                    return child;
                }
                return remove.call(this, child);
            };
            const click = HTMLInputElement.prototype.click;
            HTMLInputElement.prototype.click = function () {
                if (this.type !== 'file') click.call(this);
            };""")
        ActionChains(driver).key_down(Keys.CONTROL).send_keys("o").key_up(Keys.CONTROL).perform()
        time.sleep(0.3)
        picker = driver.find_elements(By.ID, "selector-de-archivos")
        if not check(picker, "Ctrl+O opens the browser's file picker"):
            return
        check(".balvento" in (picker[0].get_attribute("accept") or ""), "the picker offers activities")
        picker[0].send_keys(os.path.abspath(os.path.join(FOLDER, "actividades", "actividad-1-alcance.balvento")))
        settled(driver)
        press(driver, Keys.ENTER)
        chosen = settled(driver)
        chosen.save(os.path.join(work, "picked-run.png"))
        check(same_traces(chosen, plots["activity-1"])[0], "the file picked sets the sliders of its first step")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def check_guide(url, work, plots):
    """The guide in every language beside the page, whole; in the Spanish one
    the link above activity 2's table opens it in the page, its first step's
    sliders set, and the link of activity 1's first step opens that step."""
    for language in LANGUAGES:
        markdown = os.path.join(DOCS, guide_page(language).replace(".html", ".md"))
        verdict = subprocess.run([sys.executable, CHECK_GUIDE_HTML, os.path.join(FOLDER, guide_page(language)),
                                  markdown], capture_output=True, text=True, check=False)
        check(verdict.returncode == 0, f"the folder's {guide_page(language)} is whole ({verdict.stderr.strip()})")
    profile = profile_folder()
    driver = browser(profile, *SPANISH)
    try:
        # Activity 2's link above its table, activity 1's first step's in its list.
        for name, selector, index in (("activity-2", 'p > a[href^="index.html"]', 1),
                                      ("activity-1", 'li > a[href^="index.html"]', 0)):
            driver.get(url + guide_page("es"))
            links = driver.find_elements(By.CSS_SELECTOR, selector)
            if not check(len(links) > index, f"the guide links activities to the page ({selector})"):
                return
            link = links[index]
            text = link.text
            link.click()
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and "index.html" not in driver.current_url:
                time.sleep(0.1)
            if not check(wait_open(driver), f"the guide's link «{text}» opens the program"):
                continue
            opened = settled(driver)
            check(first_trace_pixel(opened) is None, f"the guide's link «{text}» does not press Aceptar")
            press(driver, Keys.ENTER)
            run = settled(driver)
            run.save(os.path.join(work, f"guide-{name}-run.png"))
            check(same_traces(run, plots[name])[0], f"the guide's link «{text}» sets the sliders of {name}, step 1")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def check_guide_offered(driver, language, where):
    """The page's link to the guide in LANGUAGE, shown."""
    link = driver.find_element(By.CSS_SELECTOR, "#guia a")
    href = link.get_attribute("href")
    check(driver.find_element(By.ID, "guia").is_displayed() and href.endswith("/" + guide_page(language))
          and link.text == PAGE_TEXTS[language][2],
          f"{where}: the page offers the guide in {language} ({href!r}, {link.text!r})")


def check_without_script(url, profiles):
    """Without JavaScript: the page says so in every language, each sentence
    marked with its language, Spanish first, and links each language's guide;
    no loading notice nor the guide's link of the page with scripts."""
    profiles.append(profile_folder())
    driver = browser(profiles[-1], "--blink-settings=scriptEnabled=false", *SPANISH)
    try:
        driver.get(url)
        notice = driver.find_element(By.ID, "sin-script")
        check(notice.is_displayed(), "without JavaScript the page says so")
        sentences = notice.find_elements(By.CSS_SELECTOR, "p[lang]")
        check([p.get_attribute("lang") for p in sentences] == LANGUAGES,
              f"without JavaScript the page speaks every language, each marked "
              f"({[p.get_attribute('lang') for p in sentences]})")
        check(all("JavaScript" in p.text for p in sentences), "each language's sentence names JavaScript")
        for language, sentence in zip(LANGUAGES, sentences):
            guides = [a.get_attribute("href") for a in sentence.find_elements(By.TAG_NAME, "a")]
            check(len(guides) == 1 and guides[0].endswith("/" + guide_page(language))
                  and os.path.isfile(os.path.join(FOLDER, guide_page(language))),
                  f"without JavaScript the {language} sentence links its guide ({guides})")
        check(not driver.find_element(By.ID, "carga").is_displayed(), "without JavaScript no loading notice")
        check(not driver.find_element(By.ID, "guia").is_displayed(), "without JavaScript no other link to the guide")
    finally:
        driver.quit()


def main():
    # In the test's folder of the build tree: the screenshots stay there to look at.
    work = os.path.abspath("browser_test")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    expected_plot_file = os.path.join(work, "plot.png")
    listing = subprocess.run([EXPECTED_RUN, expected_plot_file] + SETTINGS, capture_output=True, text=True,
                             check=True).stdout
    expected_plot = Image.open(expected_plot_file).convert("RGB")
    readout = {}
    for line in listing.splitlines():
        name, x, y, w, h, text = line.split()
        readout[name] = ((int(x), int(y), int(w), int(h)), text)

    check_licences(FOLDER)
    profiles = []
    server, url = serve(FOLDER)
    driver = None
    try:
        check(url.startswith("http://127.0.0.1:"), f"the server is on 127.0.0.1 ({url})")
        # Both screens as pages of each size open them, to compare with.
        opened = {size: opened_at(url, size, profiles, work) for size in PAGE_SIZES}
        profiles.append(profile_folder())
        driver = browser(profiles[-1], *SPANISH)
        driver.get(url)
        check(driver.title == "Balvento", f"the page's title is Balvento ({driver.title!r})")
        state = wait_for_state(driver)
        if not check(state == "abierto", f"the program runs (page state {state!r})"):
            return

        check(not driver.find_element(By.ID, "guia").is_displayed(), "the guide's link is not over the program")

        # The title screen, alone and centred.
        title = settled(driver)
        title.save(os.path.join(work, "title.png"))
        title_box = window_box(title)
        if not check(title_box is not None and centred(title_box, title), f"the title screen is centred {title_box}"):
            return
        check_follows_page(driver, opened, "title", title, work)

        # Enter: "Continuar", the focused default button.
        press(driver, Keys.ENTER)
        empty = settled(driver)
        sim_box = window_box(empty)
        check(sim_box is not None and centred(sim_box, empty) and sim_box != title_box,
              f"Enter opens the simulation screen, centred {sim_box}")
        check_follows_page(driver, opened, "simulation", empty, work)

        for index, (_, keys) in enumerate(KEYS):
            press(driver, *keys, *([Keys.TAB] if index + 1 < len(KEYS) else []))
        press(driver, Keys.ENTER)  # "Aceptar", from the end time's slider
        run = settled(driver)
        run.save(os.path.join(work, "run.png"))

        # The traces: the same pixels as this build's plot, once the two
        # plots are laid over each other by their first trace pixel.
        ours, theirs = first_trace_pixel(run), first_trace_pixel(expected_plot)
        if not check(ours is not None and theirs is not None, "the run drew its traces"):
            return
        origin = (ours[0] - theirs[0], ours[1] - theirs[1])
        shown = trace_pixels(run, origin, expected_plot.size)
        expected = trace_pixels(expected_plot)
        check(len(expected) > 500 and shown == expected,
              f"the traces' {len(expected)} pixels are where this build draws them "
              f"({len(shown - expected)} more, {len(expected - shown)} missing)")

        # The readout, read off the page.
        boxes = {}
        for name in LABELS:
            (x, y, w, h), text = readout[name]
            boxes[name] = (origin[0] + x, origin[1] + y, w, h)
            read = read_box(run, boxes[name], "," if "," in text else ".")
            check(text in read, f"{name} shows {text} (read as {read})")

        def plot_and_readout(shot):
            w, h = expected_plot.size
            parts = [shot.crop((origin[0], origin[1], origin[0] + w, origin[1] + h)).tobytes()]
            parts += [shot.crop((x, y, x + bw, y + bh)).tobytes() for x, y, bw, bh in boxes.values()]
            return parts

        # A refused run (the end time back to 0) leaves plot and readout alone.
        press(driver, Keys.HOME)
        press(driver, Keys.ENTER)
        refused = settled(driver)
        check(plot_and_readout(refused) == plot_and_readout(run), "a refused run leaves plot and readout as they were")

        # A slider's context menu, in Spanish (Qt's own texts, carried by the
        # program); Esc closes it and the program goes on.
        (x, y, w, h), _ = readout["HScroll1"]
        canvas = driver.find_element(By.ID, "pantalla")
        ActionChains(driver).move_to_element_with_offset(
            canvas, origin[0] + x + w // 2 - canvas.size["width"] // 2,
            origin[1] + y + h // 2 - canvas.size["height"] // 2).context_click().perform()
        menu = settled(driver)
        menu.save(os.path.join(work, "menu.png"))
        words = read_text(menu.crop((origin[0] + x, origin[1] + y, origin[0] + x + 400, origin[1] + y + 250)))
        check("Borde izquierdo" in words and "Borde derecho" in words,
              f"a slider's context menu speaks Spanish ({words!r})")
        press(driver, Keys.ESCAPE)
        left = settled(driver)  # the slider clicked has the focus now
        check(left.tobytes() != menu.tobytes() and plot_and_readout(left) == plot_and_readout(run),
              "Esc closes the context menu and changes nothing")

        # "Regresar" (Esc) and "Continuar" (Enter): the screen as it was left.
        press(driver, Keys.ESCAPE)
        back = settled(driver)
        check(window_box(back) == title_box, "Esc goes back to the title screen")
        press(driver, Keys.ENTER)
        again = settled(driver)
        again.save(os.path.join(work, "again.png"))
        check(again.tobytes() == left.tobytes(), "Continuar shows the simulation screen as it was left")

        # "Salir": the program ends, the page says so and offers to start again.
        press(driver, Keys.ESCAPE)
        settled(driver)
        press(driver, Keys.TAB, Keys.SPACE)  # from "Continuar" to "Salir"
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and driver.execute_script(
                "return document.documentElement.dataset.estado") != "cerrado":
            time.sleep(0.1)
        closing = driver.find_element(By.ID, "fin")
        check(closing.is_displayed() and "Balvento se ha cerrado" in closing.text,
              f"Salir leaves the closing message ({closing.text!r})")
        check(not driver.find_element(By.ID, "pantalla").is_displayed(), "the program's screen is gone")
        check(driver.find_element(By.ID, "otra-vez").is_displayed(), "a button starts again")
        # The closing message alone: no loading notice left, the focus on its
        # button (Enter starts again), and the page still says it is Spanish.
        check(not driver.find_element(By.ID, "carga").is_displayed(), "no loading notice is left after Salir")
        check(not driver.find_element(By.ID, "error").is_displayed(), "no error notice after Salir")
        focused = driver.execute_script("return document.activeElement && document.activeElement.id")
        check(focused == "otra-vez", f"after Salir the focus is on «Empezar de nuevo» ({focused!r})")
        language = driver.execute_script("return document.documentElement.getAttribute('lang')")
        check(language == "es", f"the page's language is es ({language!r})")
        check_guide_offered(driver, "es", "after Salir")
        driver.save_screenshot(os.path.join(work, "closed.png"))
        driver.quit()

        # Without WebGL the page says, in Spanish, what to try.
        profiles.append(profile_folder())
        driver = browser(profiles[-1], "--disable-3d-apis", *SPANISH)
        driver.get(url)
        reason = driver.find_element(By.ID, "motivo").text
        check(driver.execute_script("return document.documentElement.dataset.estado") == "error"
              and reason.startswith(PAGE_TEXTS["es"][1]) and "Active la aceleración por hardware" in reason,
              f"without WebGL the page says why ({reason!r})")
        driver.save_screenshot(os.path.join(work, "no-webgl.png"))

        # Opened from the disk, the page says it needs a web server, and how.
        driver.get("file://" + os.path.abspath(os.path.join(FOLDER, "index.html")))
        reason = driver.find_element(By.ID, "motivo").text
        check(driver.execute_script("return document.documentElement.dataset.estado") == "error"
              and "servidor web" in reason and "scripts/serve-web" in reason and "http://127.0.0.1:8000/" in reason,
              f"opened from the disk the page says it needs a web server ({reason!r})")
        driver.save_screenshot(os.path.join(work, "from-disk.png"))
        driver.quit()
        driver = None

        plots = expected_plots(work)
        check_activities(url, work, plots)
        check_guide(url, work, plots)
        check_without_script(url, profiles)

        # The program speaks what the page speaks.
        for name, address, flags, words in PROGRAM_LANGUAGES:
            profiles.append(profile_folder())
            driver = browser(profiles[-1], *flags)
            driver.get(url + address)
            if check(wait_open(driver), f"{name}: the program runs"):
                shot = settled(driver)
                shot.save(os.path.join(work, f"title-{address or flags[0]}.png".replace("?", "").replace("=", "-")))
                read = button_words(shot)
                check(all(word in read for word in words), f"{name}: the title screen says {words} ({read!r})")
            driver.quit()
            driver = None

        # The page in the language the address asks for, or else the
        # browser's first one that the program speaks.
        for name, address, flags, lang in PAGE_LANGUAGES:
            profiles.append(profile_folder())
            driver = browser(profiles[-1], "--disable-3d-apis", *flags)
            driver.get(url + address)
            reason = driver.find_element(By.ID, "motivo").text
            heading = driver.find_element(By.CSS_SELECTOR, "#error h1").text
            shown = driver.execute_script("return document.documentElement.lang")
            check(shown == lang and heading == PAGE_TEXTS[lang][0] and reason.startswith(PAGE_TEXTS[lang][1]),
                  f"{name}: the page speaks {lang} ({shown!r}, {heading!r}, {reason!r})")
            check_guide_offered(driver, lang, name)
            driver.quit()
            driver = None
    finally:
        if driver is not None:
            driver.quit()
        server.terminate()
        server.wait()
        for profile in profiles:
            shutil.rmtree(profile, ignore_errors=True)
        print(f"browser_test: screenshots in {work}")


main()
print(f"browser_test: {len(failures)} failed" if failures else "browser_test: passed")
sys.exit(1 if failures else 0)
