#!/usr/bin/env python3
# Measures how long the program takes to end once its main window is asked to
# close: starts it on the current X display, waits until its main window is
# mapped and three more seconds for start-up to settle, sends the window
# WM_DELETE_WINDOW (what the close button does) and prints the time until the
# process has ended. Needs an X server with a window manager, for example:
#   xvfb-run -a -s "-screen 0 1280x900x24" sh -c \
#     'openbox & sleep 1; scripts/measure-close-time.py build/release/program/velmora 3'
# Arguments: the program, and the number of runs (3 when left out).
import ctypes, ctypes.util, re, subprocess, sys, time

prog = sys.argv[1]
x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

def main_window():
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in tree.splitlines():
        if "برنامج عرض" in line or "velmora" in line.lower():
            m = re.search(r"(0x[0-9a-f]+)", line)
            if m and re.search(r"\d{3,4}x\d{3,4}", line):
                return int(m.group(1), 16), line.strip()
    return None, None

runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
for run in range(runs):
    p = subprocess.Popen([prog], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    win = None
    for _ in range(600):
        time.sleep(0.1)
        win, line = main_window()
        if win:
            break
    time.sleep(3.0)  # let the start-up finish painting
    d = x.XOpenDisplay(None)
    ev = Event()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = win
    ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    ev.xclient.data[1] = 0
    t0 = time.monotonic()
    x.XSendEvent(d, win, 0, 0, ctypes.byref(ev))
    x.XFlush(d)
    p.wait()
    t1 = time.monotonic()
    print(f"run {run + 1}: process ended {1000 * (t1 - t0):.0f} ms after WM_DELETE_WINDOW (exit {p.returncode})")
