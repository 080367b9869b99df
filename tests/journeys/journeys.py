"""Journeys through the real main window, driven from outside the process.

Each journey is one row of JOURNEYS: the screen it runs on, the program's
options, and its steps. A step is an action (a click, a key) or a check of
what is on the screen after a pause (windows, texts, states) or of the files
written. The program runs as a separate process under Xvfb with openbox; the
mouse and the keyboard go through xdotool, and the controls are found and
read through the accessibility bus (AT-SPI), as a screen reader reads them.
"""

import argparse
import filecmp
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import zipfile

import pyatspi
from gi.repository import GLib

ARABIC = ["--lang", "ar"]
# A part of the main window's title in each language, by --lang.
MAIN_TITLES = {"ar": "بسم الله", "en": "In the name of God", "fr": "Au nom de Dieu"}
APP_TITLE = "برنامج عرض إحصائيات حول مكونات نص القرآن الكريم"
EXPORT_BUTTON = "تفعيل التصدير"  # also the progress dialog's title
EXPORT_DONE = "تم التصدير بنجاح"
CHART_DONE = "تم تصدير الرسم إلى الملف"
NO_FILTER = "بدون ترشيح"
FILTER_ON = "مرشح:"
FILTER_MARK = "(مرشح)"
VIEW_VERSES, VIEW_LETTERS, VIEW_SURAS, VIEW_PER_SURA = 0, 1, 2, 3
VIEW_MORPHOLOGY = 9
MORPHOLOGY_CAPTION = "عرض كلمات القرآن الكريم بصرفها مقطعا مقطعا"
LEMMA_COLUMN = 8
PASTE_TITLE = "عد حروف نص ملصوق"


class JourneyFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


# --- screens ---------------------------------------------------------------

# Every process the harness starts (X servers, window managers, the
# program), so that whatever way the harness ends, none is left behind.
STARTED = []


def start(command, **options):
    process = subprocess.Popen(command, **options)
    STARTED.append(process)
    return process


def end(process, seconds=5):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(seconds)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if process in STARTED:
        STARTED.remove(process)


def end_everything():
    for process in reversed(list(STARTED)):
        end(process, 2)


class Screen:
    """An X server of a given size, on a display the server chose for itself
    among the free ones, with openbox running on it."""

    WM_TRIES = 3

    def __init__(self, size, work):
        self.size = size
        self.xvfb = self.openbox = None
        try:
            self.display = self.start_server(size, work)
            print(f"X server on :{self.display}", flush=True)
            self.env = dict(os.environ, DISPLAY=f":{self.display}")
            self.check_size()
            self.start_window_manager(work)
        except BaseException:
            self.close()
            raise

    def start_server(self, size, work):
        # Xvfb takes the first free display and writes its number to the
        # pipe once it accepts connections: no display of another server can
        # be taken for this one.
        read_end, write_end = os.pipe()
        log = os.path.join(work, f"xvfb-{size[0]}x{size[1]}.log")
        try:
            with open(log, "wb") as out:
                self.xvfb = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size[0]}x{size[1]}x24",
                                   "-nolisten", "tcp"], pass_fds=(write_end,),
                                  stdout=subprocess.DEVNULL, stderr=out)
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + 60
            with os.fdopen(read_end, "rb", buffering=0) as pipe:
                read_end = None
                while not number.endswith(b"\n"):
                    if time.monotonic() > deadline:
                        raise JourneyFailed("the X server did not say its display within 60 s")
                    chunk = pipe.read(16)
                    if not chunk:
                        self.xvfb.wait(5)
                        with open(log, errors="replace") as out:
                            raise JourneyFailed(f"the X server did not start: {out.read().strip()}")
                    number += chunk
            return int(number.strip())
        finally:
            for fd in (read_end, write_end):
                if fd is not None:
                    os.close(fd)

    def check_size(self):
        out = self.run(["xdotool", "getdisplaygeometry"])
        width, height = (int(v) for v in out.split())
        check((width, height) == tuple(self.size),
              f"display :{self.display} is {width}x{height}, not the {self.size[0]}x{self.size[1]} asked for")

    def start_window_manager(self, work):
        """Starts openbox and waits for it to own the screen; one that does
        not is ended and tried again, then reported with what it said."""
        said = ""
        for attempt in range(1, self.WM_TRIES + 1):
            log = os.path.join(work, f"openbox-{self.display}-{attempt}.log")
            with open(log, "wb") as out:
                self.openbox = start(["openbox", "--sm-disable"], env=self.env, stdout=out, stderr=subprocess.STDOUT)
            try:
                wait_until(self.window_manager_running, 20 * attempt, "openbox did not start")
                return
            except JourneyFailed:
                end(self.openbox)
                self.openbox = None
                with open(log, errors="replace") as out:
                    said = out.read().strip()
                print(f"  openbox on :{self.display} did not start (try {attempt} of {self.WM_TRIES})", flush=True)
        raise JourneyFailed(f"openbox did not start on :{self.display} after {self.WM_TRIES} tries; "
                            f"its output: {said or '(nothing)'}")

    def window_manager_running(self):
        if self.openbox.poll() is not None:
            raise JourneyFailed(f"openbox ended with status {self.openbox.returncode}")
        return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in (self.run(["xprop", "-root"], check_rc=False) or "")

    def run(self, command, check_rc=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            if check_rc:
                raise JourneyFailed(f"{' '.join(command)}: {result.stderr.strip()}")
            return None
        return result.stdout

    def click(self, x, y, double=False):
        self.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y))])
        self.run(["xdotool", "click"] + (["--repeat", "2", "--delay", "80"] if double else []) + ["1"])

    def key(self, keys):
        self.run(["xdotool", "key", keys])

    def screenshot(self, path):
        self.run(["import", "-window", "root", path])

    def close(self):
        for process in (self.openbox, self.xvfb):
            if process is not None:
                end(process)
        self.openbox = self.xvfb = None


def pump():
    """Lets the accessibility library read what the bus told it (a program
    that registered, a window that opened), which it does only in its loop."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(condition, seconds, message, interval=0.1):
    """Polls `condition` until it gives a true value. A window that closes
    while the condition looks at it (a progress dialog going away) makes the
    bus answer "no such object"; that look is tried again, not failed."""
    deadline = time.monotonic() + seconds
    vanished = None
    while True:
        pump()
        try:
            value = condition()
        except GLib.GError as error:
            if "No such object" not in str(error) and "UnknownObject" not in str(error):
                raise
            vanished, value = error, None
        if value:
            return value
        if time.monotonic() > deadline:
            raise JourneyFailed(message if vanished is None else f"{message} (last look: {vanished})")
        time.sleep(interval)


# --- the program -----------------------------------------------------------

def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(accessible, depth=0):
    """Every accessible under `accessible` that is on screen; the cells of
    tables are left out (there are thousands)."""
    yield accessible
    if depth > 30 or accessible.getRoleName() == "table":
        return
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None and showing(child):
            yield from walk(child, depth + 1)


class Program:
    """The program running as its own process on a screen."""

    def __init__(self, screen, folder, home, options=(), env=None):
        self.screen = screen
        self.folder = folder
        # The accessibility bus gives places in the program's own (scaled) pixels.
        self.scale = float((env or {}).get("QT_SCALE_FACTOR", "1"))
        process_env = dict(screen.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_RUNTIME_DIR=os.path.join(home, "run"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        process_env.update(env or {})
        self.process = start([os.path.join(folder, "velmora"), *ARABIC, *options], env=process_env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        print(f"    program started (pid {self.process.pid}) on :{screen.display}", flush=True)
        self.app = wait_until(self.find_application, 30, "the program did not appear on the accessibility bus")
        language = options[options.index("--lang") + 1] if "--lang" in options else "ar"
        self.main = wait_until(lambda: self.window("frame", MAIN_TITLES[language]), 30,
                               "the main window did not show")
        # The corpus is loaded once the per-sura table fills the grid.
        wait_until(lambda: self.status_labels(), 30, "the status bar did not show")

    def find_application(self):
        if self.process.poll() is not None:
            raise JourneyFailed(f"the program ended at start: {self.process.stderr.read().decode(errors='replace')}")
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        """The program's top-level windows that are showing."""
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)
                if showing(self.app.getChildAtIndex(i))]

    def window(self, role, title_part):
        for window in self.windows():
            if window.getRoleName() == role and title_part in window.name:
                return window
        return None

    def find(self, role, name=None, within=None, contains=False):
        for root in ([within] if within else self.windows()):
            for item in walk(root):
                if item.getRoleName() != role:
                    continue
                if name is None or item.name == name or (contains and name in item.name):
                    return item
        return None

    def need(self, role, name=None, within=None, contains=False, seconds=10):
        return wait_until(lambda: self.find(role, name, within, contains), seconds,
                          f"no {role} {name!r} on screen")

    def box(self, accessible):
        """Where `accessible` is on the screen, in the screen's pixels."""
        return tuple(round(v * self.scale) for v in extents(accessible))

    def click(self, accessible, double=False):
        x, y, w, h = self.box(accessible)
        self.screen.click(x + w / 2, y + h / 2, double)

    def texts(self, root):
        return [item.name for item in walk(root) if item.getRoleName() == "label" and item.name]

    def status_labels(self):
        bar = self.find("status bar", within=self.main)
        return self.texts(bar) if bar else []

    def categories(self):
        return self.need("list", "قائمة العروض", within=self.main)

    def x_windows(self):
        """The names of the program's windows the X server shows."""
        out = self.screen.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                               "--name", ""], check_rc=False) or ""
        names = []
        for window in out.split():
            name = self.screen.run(["xdotool", "getwindowname", window], check_rc=False)
            if name is not None:
                names.append(name.strip())
        return names

    def stop(self):
        end(self.process)


# --- steps -----------------------------------------------------------------
# Each step is a function of the journey's context.

class Context:
    def __init__(self, program, work, out):
        self.program = program
        self.work = work
        self.out = out
        self.files = {}  # name → path, from the messages
        self.seen_titles = set()


def choose_view(index):
    def step(c):
        item = c.program.categories().getChildAtIndex(index)
        c.program.click(item)
        wait_until(lambda: item.getState().contains(pyatspi.STATE_SELECTED), 5, f"view {index} not selected")
    step.__name__ = f"choose view {index}"
    return step


def click(role, name):
    def step(c):
        c.program.click(c.program.need(role, name))
    step.__name__ = f"click {role} {name!r}"
    return step


def menu(*path):
    def step(c):
        for entry in path:
            c.program.click(c.program.need("menu item", entry))
    step.__name__ = "menu " + " › ".join(path)
    return step


def key(keys):
    def step(c):
        c.program.screen.key(keys)
    step.__name__ = f"key {keys}"
    return step


def pause(seconds):
    def step(c):
        time.sleep(seconds)
    step.__name__ = f"pause {seconds} s"
    return step


def message_box(c, text, seconds):
    """Waits for the message box that says `text`, noting every window
    title seen meanwhile; returns the box's texts."""
    def box():
        # The X server answers while the program is busy; look there a few
        # times before asking the program itself.
        for _ in range(5):
            c.seen_titles.update(c.program.x_windows())
            time.sleep(0.02)
        for window in c.program.windows():
            if window.getRoleName() in ("alert", "dialog") and window.name == APP_TITLE:
                texts = c.program.texts(window)
                if any(text in t for t in texts):
                    return texts
        return None
    return wait_until(box, seconds, f"no message box saying {text!r}", interval=0.05)


def expect_box(text, file_key=None, seconds=60):
    def step(c):
        texts = message_box(c, text, seconds)
        if file_key:
            paths = [m for t in texts for m in re.findall(r"(/\S+?\.(?:csv|xlsx|png|svg|html|pdf))", t)]
            paths = [p for p in paths if p.endswith(file_key)] or paths
            check(paths, f"the message names no file: {texts}")
            check(os.path.isfile(paths[0]), f"the message names {paths[0]}, which does not exist")
            c.files[file_key] = paths[0]
    step.__name__ = f"message box {text!r}"
    return step


def expect_only_windows(*title_parts):
    def step(c):
        names = c.program.x_windows()
        check(len(names) == len(title_parts) and all(any(p in n for n in names) for p in title_parts),
              f"windows on screen: {names}; expected one each of {list(title_parts)}")
    step.__name__ = f"only windows {list(title_parts)}"
    return step


def expect_progress_seen(seen):
    def step(c):
        was = EXPORT_BUTTON in c.seen_titles
        check(was == seen, f"progress dialog {'never' if seen else 'was'} seen during the export")
    step.__name__ = f"progress dialog {'seen' if seen else 'not seen'} during the export"
    return step


def expect_no_progress(c):
    names = c.program.x_windows()
    check(EXPORT_BUTTON not in names, f"a progress dialog is still on screen: {names}")


def query_table(c, table, option, suffix):
    expected = os.path.join(c.work, f"expected-{table}{suffix}")
    subprocess.run([os.path.join(c.program.folder, "velmora-query"), table, option, expected], check=True,
                   capture_output=True)
    return expected


def keep_for_inspection(c, *paths):
    for path in paths:
        shutil.copy(path, os.path.join(c.out, os.path.basename(path)))


def expect_file_equals_query(file_key, table):
    def step(c):
        path = c.files[file_key]
        if path.endswith(".csv"):
            expected = query_table(c, table, "--csv", ".csv")
            if not filecmp.cmp(path, expected, shallow=False):
                keep_for_inspection(c, path, expected)
                raise JourneyFailed(f"{path} differs from velmora-query {table} --csv (both kept in {c.out})")
        else:
            expected = query_table(c, table, "--xlsx", ".xlsx")
            with zipfile.ZipFile(path) as got, zipfile.ZipFile(expected) as want:
                # The workbook's parts, not its creation time.
                names = [n for n in want.namelist() if not n.startswith("docProps/")]
                check(sorted(n for n in got.namelist() if not n.startswith("docProps/")) == sorted(names),
                      f"{path} has other parts than velmora-query's workbook")
                for name in names:
                    check(got.read(name) == want.read(name), f"{path}: {name} differs from velmora-query {table}")
    step.__name__ = f"file equals velmora-query {table}"
    return step


def expect_selected_view(index):
    def step(c):
        items = c.program.categories()
        selected = [i for i in range(items.childCount)
                    if items.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED)]
        check(selected == [index], f"the category list frames {selected}, not view {index}")
    step.__name__ = f"the category list frames view {index}"
    return step


def expect_status(part, present=True):
    def step(c):
        def found():
            return any(t.startswith(part) for t in c.program.status_labels()) == present
        wait_until(found, 3, f"status bar {c.program.status_labels()} {'lacks' if present else 'has'} {part!r}")
    step.__name__ = f"status bar {'says' if present else 'does not say'} {part!r}"
    return step


def expect_marked(index, marked=True):
    def step(c):
        caption = c.program.categories().getChildAtIndex(index).name
        check((FILTER_MARK in caption) == marked, f"view {index} is captioned {caption!r}")
    step.__name__ = f"view {index} {'marked' if marked else 'not marked'} as filtered"
    return step


def double_click_cell(row, column):
    def step(c):
        table = c.program.need("table", within=c.program.main)
        c.program.click(table.queryTable().getAccessibleAt(row, column), double=True)
    step.__name__ = f"double-click cell {row},{column}"
    return step


def expect_main_label(part, seconds=30):
    """A text of the main window (the caption above the grid, the status bar)."""
    def step(c):
        wait_until(lambda: any(part in t for t in c.program.texts(c.program.main)), seconds,
                   f"no text with {part!r} in the main window")
    step.__name__ = f"the main window says {part!r}"
    return step


def type_filter(expression):
    """Opens the filter bar and types a whole expression (ASCII: xdotool
    types it key by key) into its expression box, then Enter."""
    def step(c):
        c.program.screen.key("ctrl+f")
        grid = c.program.need("table", within=c.program.main)
        top = extents(grid)[1]
        # The bar's two boxes lie above the grid; the expression box is the wider.
        boxes = wait_until(lambda: [a for a in walk(c.program.main)
                                    if a.getRoleName() == "text" and extents(a)[1] < top] or None, 5,
                           "the filter bar did not open")
        c.program.click(max(boxes, key=lambda a: extents(a)[2]))
        c.program.screen.run(["xdotool", "type", "--delay", "20", expression])
        c.program.screen.key("Return")
    step.__name__ = f"filter {expression!r}"
    return step


def bring_column_into_view(column):
    """Moves the grid's current cell to `column` of the first row with the
    keys (in the right-to-left grid Left is the next column), so that the
    grid scrolls it into view."""
    def step(c):
        table = c.program.need("table", within=c.program.main)
        c.program.click(table.queryTable().getAccessibleAt(0, 0))
        for _ in range(column):
            c.program.screen.key("Left")
        x, y, w, h = c.program.box(table.queryTable().getAccessibleAt(0, column))
        gx, gy, gw, gh = c.program.box(table)
        check(gx <= x and x + w <= gx + gw, f"column {column} is not in view ({x}, {w} in {gx}, {gw})")
    step.__name__ = f"bring column {column} into view"
    return step


def open_charts(c):
    c.program.click(c.program.need("menu item", "رسوم بيانية"))
    try:
        c.charts = wait_until(lambda: next((w for w in c.program.windows() if "رسوم بيانية" in w.name), None), 30,
                              "the charts window did not open")
    except JourneyFailed:
        raise JourneyFailed(f"the charts window did not open; windows: {[(w.getRoleName(), w.name) for w in c.program.windows()]}, X: {c.program.x_windows()}")


def export_png(c):
    c.program.click(c.program.need("push button", "تصدير PNG", within=c.charts))


def expect_png_where_said(c):
    path = c.files["png"]
    with open(path, "rb") as picture:
        check(picture.read(8) == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG picture")
    folder = os.path.dirname(path)
    line = [t for t in c.program.texts(c.charts) if "بعرض" in t]
    check(line and folder in line[0], f"the export line {line} does not name {folder}")


def screenshot(name):
    """A picture of the screen as it is now, kept beside the journey's last one."""
    def step(c):
        c.program.screen.screenshot(os.path.join(c.out, f"{name}.png"))
    step.__name__ = f"screenshot {name}.png"
    return step


# The row a tool window shows while it reads its texts, in each language.
LOADING_TEXTS = ("تحميل النصوص…", "Loading the texts…", "Chargement des textes…")


def wait_for_texts(c, title):
    """The window opens at once and reads its texts on a worker meanwhile:
    its buttons work once the loading row is gone."""
    wait_until(lambda: not any(t in LOADING_TEXTS for t in c.program.texts(c.tool)), 60,
               f"the window {title!r} kept loading its texts")


def open_tool(title):
    def step(c):
        c.program.click(c.program.need("menu item", "أدوات", within=c.program.main))
        c.program.click(c.program.need("menu item", title))
        c.tool = wait_until(lambda: c.program.window("dialog", title), 30, f"the window {title!r} did not open")
        wait_for_texts(c, title)
    step.__name__ = f"Tools › {title}"
    return step


def expect_label(part, seconds=30):
    def step(c):
        wait_until(lambda: any(part in t for t in c.program.texts(c.tool)), seconds,
                   f"no text with {part!r} in the window; it shows {c.program.texts(c.tool)}")
    step.__name__ = f"the window says {part!r}"
    return step


def expect_pdf(c):
    path = c.files["pdf"]
    with open(path, "rb") as report:
        check(report.read(5) == b"%PDF-", f"{path} is not a PDF file")
    keep_for_inspection(c, path)


def open_tool_from(menu_name, title):
    """Tools › `title`, the menu and the window named in the interface's language."""
    def step(c):
        c.program.click(c.program.need("menu item", menu_name, within=c.program.main))
        c.program.click(c.program.need("menu item", title))
        c.tool = wait_until(lambda: c.program.window("dialog", title), 30, f"the window {title!r} did not open")
        wait_for_texts(c, title)
    step.__name__ = f"{menu_name} › {title}"
    return step


def save_report_as(button, dialog_title, name):
    """Saves the claim's report through its save dialog, typing `name` (in
    the journey's folder) over the name the dialog offers."""
    def step(c):
        c.program.click(c.program.need("push button", button, within=c.tool))
        dialog = wait_until(lambda: c.program.window("dialog", dialog_title), 30,
                            f"no save dialog {dialog_title!r}")
        offered = [item.queryText().getText(0, -1) for item in walk(dialog)
                   if item.getRoleName() == "text" and "Text" in pyatspi.listInterfaces(item)]
        check(any(o.endswith("_claim.pdf") for o in offered),
              f"the dialog offers no dated report name: {offered}")
        path = os.path.join(c.work, name)
        c.program.screen.key("ctrl+a")
        c.program.screen.run(["xdotool", "type", "--delay", "20", path])
        c.program.screen.key("Return")
        c.files["pdf"] = path
        wait_until(lambda: os.path.isfile(path), 30, f"the report {path} was not written")
    step.__name__ = f"save the report as {name}"
    return step


def expect_saved_message(text, seconds=30):
    """The message box that says the report was saved, naming its file."""
    def step(c):
        def box():
            for window in c.program.windows():
                if window.getRoleName() in ("alert", "dialog"):
                    texts = c.program.texts(window)
                    if any(text in t and c.files["pdf"] in t for t in texts):
                        return window
            return None
        wait_until(box, seconds, f"no message saying {text!r} with {c.files['pdf']}")
        c.program.screen.key("Return")
    step.__name__ = f"message {text!r}"
    return step


def expect_report_reads(language, *parts):
    """The PDF's first page, rendered (kept as claim-report-LANGUAGE.png) and
    read by poppler: it holds `parts` and runs left to right (its title and
    the first column of its first table on the left half of the page)."""
    def step(c):
        path = c.files["pdf"]
        shot = os.path.join(c.out, f"claim-report-{language}")
        subprocess.run(["pdftoppm", "-r", "80", "-f", "1", "-l", "1", "-singlefile", "-png", path, shot], check=True)
        check(os.path.isfile(shot + ".png"), f"pdftoppm rendered nothing from {path}")
        text = subprocess.run(["pdftotext", "-f", "1", "-l", "1", path, "-"], check=True, capture_output=True,
                              text=True).stdout
        flat = " ".join(re.sub("[\u202a-\u202e]", "", text).split())
        for part in parts:
            check(part in flat, f"the report's first page does not say {part!r}: {flat[:400]}")
        boxes = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", path, "-"], check=True,
                               capture_output=True, text=True).stdout
        page = re.search(r'<page width="([0-9.]+)"', boxes)
        words = re.findall(r'<word xMin="([0-9.]+)"[^>]*>([^<]*)</word>', boxes)
        check(page and words, "poppler found no words on the first page")
        width = float(page.group(1))
        first = float(words[0][0])
        check(first < width / 3, f"the report's first word {words[0][1]!r} starts at {first:.0f} of {width:.0f}")
        keep_for_inspection(c, path)
    step.__name__ = f"the report reads {list(parts)}, left to right"
    return step


def quit_within(milliseconds):
    def step(c):
        c.program.click(c.program.need("menu item", "ملف"))
        entry = c.program.need("menu item", "انهاء")
        x, y, w, h = c.program.box(entry)
        c.program.screen.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2)])
        start = time.monotonic()
        c.program.screen.run(["xdotool", "click", "1"])
        try:
            c.program.process.wait(5)
        except subprocess.TimeoutExpired:
            raise JourneyFailed("the program did not end within 5 s")
        elapsed = (time.monotonic() - start) * 1000
        c.exit_ms = elapsed
        print(f"    the program ended {elapsed:.0f} ms after the click", flush=True)
        check(elapsed <= milliseconds, f"the program took {elapsed:.0f} ms to end")
    step.__name__ = f"File › انهاء ends the program within {milliseconds} ms"
    return step


def expect_within_screen(c):
    width, height = c.program.screen.size
    for role in ("menu bar", "status bar"):
        x, y, w, h = c.program.box(c.program.need(role, within=c.program.main))
        check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
              f"the {role} ({x},{y} {w}×{h}) is not within the {width}×{height} screen")


def expect_tool_within_screen(c):
    width, height = c.program.screen.size
    x, y, w, h = c.program.box(c.tool)
    check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
          f"the window {c.tool.name!r} ({x},{y} {w}×{h}) is not within the {width}×{height} screen")


def close_tool(c):
    c.program.screen.key("Escape")
    wait_until(lambda: not showing(c.tool), 5, f"the window {c.tool.name!r} did not close")


def expect_tool_labels_within_screen(*names):
    """Each label of the tool window is whole on the screen."""
    def step(c):
        width, height = c.program.screen.size
        for name in names:
            label = c.program.need("label", name, within=c.tool)
            x, y, w, h = c.program.box(label)
            check(w > 0 and x >= 0 and y >= 0 and x + w <= width and y + h <= height,
                  f"the label {name!r} ({x},{y} {w}×{h}) is not whole on the {width}×{height} screen")
    step.__name__ = f"labels {list(names)} on screen"
    return step


def click_cell_with(text):
    """Selects the first row's cell of the main grid whose text holds `text`."""
    def step(c):
        table = c.program.need("table", within=c.program.main).queryTable()
        for column in range(table.nColumns):
            cell = table.getAccessibleAt(0, column)
            if cell is not None and text in (cell.name or ""):
                c.program.click(cell)
                return
        raise JourneyFailed(f"no cell of the first row holds {text!r}")
    step.__name__ = f"click the cell holding {text!r}"
    return step


def open_paste(c):
    c.program.click(c.program.need("menu item", "ملف", within=c.program.main))
    c.program.click(c.program.need("menu item", "لصق"))
    c.tool = wait_until(lambda: c.program.window("dialog", PASTE_TITLE), 30, "the paste window did not open")


def expect_menus_reachable(c):
    width, height = c.program.screen.size
    for entry in ("ملف", "إعانة"):
        c.program.click(c.program.need("menu item", entry, within=c.program.main))
        popup = c.program.need("popup menu")
        x, y, w, h = c.program.box(popup)
        check(x >= 0 and y >= 0 and x + w <= width and y + h <= height, f"the {entry} menu is off screen")
        c.program.screen.key("Escape")
        wait_until(lambda: c.program.find("popup menu") is None, 3, f"the {entry} menu did not close")
    x, y, w, h = c.program.box(c.program.need("menu item", "رسوم بيانية", within=c.program.main))
    check(x >= 0 and x + w <= width and y + h <= height, "the charts menu entry is off screen")


# --- the journeys ----------------------------------------------------------
# (name, screen, program options, environment, steps)

JOURNEYS = [
    ("per-sura-csv", "large", [], {}, [
        choose_view(VIEW_PER_SURA), click("radio button", "تصدير الى  CSV"), click("push button", EXPORT_BUTTON),
        expect_box(EXPORT_DONE, "csv", 30), expect_file_equals_query("csv", "PerSura"),
        pause(6), expect_only_windows("بسم الله", APP_TITLE)]),
    ("per-sura-spreadsheet", "large", [], {}, [
        choose_view(VIEW_PER_SURA), click("radio button", "تصدير الى إكسال"), click("push button", EXPORT_BUTTON),
        expect_box(EXPORT_DONE, "xlsx", 30), expect_no_progress,
        expect_file_equals_query("xlsx", "PerSura"), pause(1), expect_only_windows("بسم الله", APP_TITLE)]),
    # The letter table as CSV: written by position, it may end before a
    # progress dialog is due; whatever was shown is gone once the box is up.
    ("letters-csv", "large", [], {}, [
        choose_view(VIEW_LETTERS), click("radio button", "تصدير الى  CSV"), click("push button", EXPORT_BUTTON),
        expect_box(EXPORT_DONE, "csv", 90), expect_no_progress,
        expect_file_equals_query("csv", "QuranHarfCDS"), pause(6), expect_only_windows("بسم الله", APP_TITLE)]),
    # The long export: the letter table as a workbook takes seconds, so a
    # progress dialog shows while it runs and none after the box appears.
    ("letters-spreadsheet-long", "large", [], {}, [
        choose_view(VIEW_LETTERS), click("radio button", "تصدير الى إكسال"), click("push button", EXPORT_BUTTON),
        expect_box(EXPORT_DONE, "xlsx", 180), expect_progress_seen(True), expect_no_progress,
        expect_file_equals_query("xlsx", "QuranHarfCDS"), pause(6), expect_only_windows("بسم الله", APP_TITLE)]),
    ("drill-down-and-back", "large", [], {}, [
        choose_view(VIEW_PER_SURA), double_click_cell(1, 2),
        expect_selected_view(VIEW_LETTERS), expect_status(FILTER_ON), expect_marked(VIEW_LETTERS),
        key("alt+Left"), expect_selected_view(VIEW_PER_SURA), expect_status(NO_FILTER),
        choose_view(VIEW_SURAS), expect_selected_view(VIEW_SURAS), expect_status(NO_FILTER),
        expect_marked(VIEW_LETTERS), choose_view(VIEW_LETTERS), expect_status(FILTER_ON),
        menu("ملف", "مسح"), expect_status(NO_FILTER), expect_marked(VIEW_LETTERS, False)]),
    # The tenth view reads its table when first chosen; a filter by the
    # transliterated root, a lemma cell drilled down to the lemma's
    # occurrences, and back to the root's rows.
    ("morphology-view", "large", [], {}, [
        choose_view(VIEW_MORPHOLOGY), expect_main_label(MORPHOLOGY_CAPTION), expect_status(NO_FILTER),
        type_filter("ROOT_TR = 'ywm' and PARTNO = 1"), expect_status(FILTER_ON + " \u2066ROOT_TR = 'ywm'"),
        expect_marked(VIEW_MORPHOLOGY), expect_main_label("1 / 405 "),
        bring_column_into_view(LEMMA_COLUMN), double_click_cell(0, LEMMA_COLUMN), expect_status(FILTER_ON + " \u2066LEMMA = 'يَوْم' and PARTNO = 1"),
        expect_selected_view(VIEW_MORPHOLOGY), expect_main_label("1 / 405 "), screenshot("morphology-drill-down"),
        key("alt+Left"), expect_status(FILTER_ON + " \u2066ROOT_TR = 'ywm'"), expect_selected_view(VIEW_MORPHOLOGY)]),
    ("charts-png", "large", [], {}, [
        open_charts, export_png, expect_box(CHART_DONE, "png", 30), expect_png_where_said]),
    # The published ق claim: 57 + 57 = 114 in suras 42 and 50, divisible by
    # 19 under the default variant; its report saved as HTML and PDF.
    ("claim-checker", "large", [], {}, [
        open_tool("فحص ادعاء"), click("push button", "تحقق"), expect_label("114 — صحيح", 60),
        pause(1), screenshot("claim-checker-answer"),
        save_report_as("حفظ التقرير", "حفظ التقرير", "report-ar.pdf"), expect_saved_message("حُفظ التقرير"),
        expect_pdf]),
    # The same claim in English: its PDF report names the program's version
    # and the command that checks it again, and reads left to right.
    ("claim-report-english", "large", ["--lang", "en"], {}, [
        open_tool_from("Tools", "Check a claim"), click("push button", "Check"), expect_label("114 — holds", 60),
        save_report_as("Save the report", "Save the report", "report-en.pdf"),
        expect_saved_message("The report was saved in"), expect_pdf,
        expect_report_reads("en", "Claim check report", "Velmora 1.10", "velmora-query claim --letters",
                            "--variant tanzil --seed")]),
    ("comparison", "large", [], {}, [
        open_tool("مقارنة"), click("push button", "قارن"), expect_label("الفرق الصافي", 60),
        pause(1), screenshot("comparison-window")]),
    # A verse copied from the grid, pasted twice: its four words twice,
    # never one word made of the last and the first.
    ("paste-two-verses", "large", [], {}, [
        choose_view(VIEW_VERSES), click_cell_with("بسم الله"), menu("ملف", "نسخ"), open_paste,
        expect_label("الكلمات: 4", 30), click("push button", "لصق"), expect_label("الكلمات: 8", 30),
        screenshot("paste-two-verses")]),
    ("quit", "large", [], {}, [quit_within(300)]),
    ("small-screen", "small", [], {}, [expect_within_screen, expect_menus_reachable]),
    ("small-screen-scale-2", "small", [], {"QT_SCALE_FACTOR": "2"}, [expect_menus_reachable]),
    ("small-screen-tools", "small", [], {}, [
        open_tool("فحص ادعاء"), expect_tool_within_screen, screenshot("small-screen-claim-checker"), close_tool,
        open_tool("مقارنة"), expect_tool_within_screen, screenshot("small-screen-comparison")]),
    # At twice the scale the screen holds 683×384 of the program's pixels.
    ("small-screen-scale-2-tools", "small", [], {"QT_SCALE_FACTOR": "2"}, [
        open_tool("فحص ادعاء"), expect_tool_within_screen, screenshot("small-screen-scale-2-claim-checker"),
        close_tool, open_tool("مقارنة"), expect_tool_within_screen,
        screenshot("small-screen-scale-2-comparison"), close_tool, open_paste, expect_tool_within_screen,
        screenshot("small-screen-scale-2-paste")]),
    ("small-screen-comparison-labels", "small", [], {}, [
        open_tool("مقارنة"), click("push button", "قارن"), expect_label("الفرق الصافي", 120),
        expect_tool_labels_within_screen("أ:", "ب:"), expect_tool_within_screen,
        screenshot("small-screen-comparison-labels")]),
]


def run_journey(journey, screens, program_folder, out):
    name, screen_name, options, env, steps = journey
    screen = screens[screen_name]
    work = tempfile.mkdtemp(prefix=f"journey-{name}-")
    # A copy of the program folder, so the exports of one journey are not
    # the next one's, and the build's Data/Out stays as it was.
    folder = os.path.join(work, "program")
    shutil.copytree(program_folder, folder, symlinks=True)
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, "run"), mode=0o700)
    program = None
    started = time.monotonic()
    try:
        program = Program(screen, folder, home, options, env)
        context = Context(program, work, out)
        for step in steps:
            print(f"    {step.__name__}", flush=True)
            step(context)
            time.sleep(0.2)
        return True, None
    except JourneyFailed as failure:
        return False, str(failure)
    except Exception:
        return False, traceback.format_exc()
    finally:
        shot = os.path.join(out, f"{name}.png")
        try:
            screen.screenshot(shot)
        except JourneyFailed:
            pass
        if program:
            program.stop()
            errors = program.process.stderr.read().decode(errors="replace").strip()
            if errors:
                print("    program's messages: " + errors.replace("\n", "\n      "), flush=True)
        shutil.rmtree(work, ignore_errors=True)
        print(f"    {time.monotonic() - started:.1f} s, screenshot {shot}", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--only", action="append", default=[])
    args = parser.parse_args()
    program_folder = os.path.abspath(args.program)
    if not os.path.isfile(os.path.join(program_folder, "velmora")):
        print(f"journeys: no velmora in {program_folder}", file=sys.stderr)
        return 2
    os.makedirs(args.out, exist_ok=True)
    # A signal to end ends the harness the ordinary way, through the clean-up
    # below, so nothing it started outlives it.
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, lambda received, frame: sys.exit(128 + received))
    screens = {}
    logs = tempfile.mkdtemp(prefix="journeys-")
    try:
        try:
            screens["large"] = Screen((1600, 1000), logs)
            screens["small"] = Screen((1366, 768), logs)
        except JourneyFailed as failure:
            print(f"journeys: {failure}", file=sys.stderr, flush=True)
            return 1
        for name, screen in screens.items():
            print(f"screen {name}: display :{screen.display}, {screen.size[0]}x{screen.size[1]}", flush=True)
        # The session bus starts the accessibility bus and its registry on
        # this first call; the registry must run before a program starts, or
        # the program never registers with it.
        pyatspi.Registry.getDesktop(0).childCount
        failures = []
        for journey in JOURNEYS:
            if args.only and journey[0] not in args.only:
                continue
            print(f"journey {journey[0]}", flush=True)
            passed, why = run_journey(journey, screens, program_folder, args.out)
            print(f"  {'PASS' if passed else 'FAIL: ' + why}", flush=True)
            if not passed:
                failures.append(journey[0])
        print(f"{len(failures)} journey(s) failed: {', '.join(failures)}" if failures else "every journey passed")
        return 1 if failures else 0
    finally:
        for screen in screens.values():
            screen.close()
        end_everything()
        shutil.rmtree(logs, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
