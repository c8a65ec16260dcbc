#!/usr/bin/env python3
"""Works a game window on an X server the way a player does, through XTEST
and the window manager's close request, for tests under Xvfb, with or
without a window manager (whose frames hold the game's windows).

  x11_control.py windows NAME            viewable top-level windows so named,
                                         one "ID X Y WIDTH HEIGHT" a line,
                                         lowest in the stacking order first
  x11_control.py wait NAME COUNT [SECS]  until exactly COUNT such windows
                                         show (default 30 s), then as windows
  x11_control.py click ID X Y            left click at X,Y inside window ID
  x11_control.py key KEYSYM              press and release a key (e.g. Return)
  x11_control.py down KEYSYM             press a key and keep it down
  x11_control.py up KEYSYM               let it go
  x11_control.py focus ID                give window ID the keyboard, as a window
                                         manager would (for a bare X server)
  x11_control.py repeat on|off           the X server's key repeat
  x11_control.py close ID                ask window ID to close, as a close box does
  x11_control.py iconify ID              ask the window manager to minimise window ID
  x11_control.py move ID X Y             ask the window manager to move window ID
                                         there, as a drag of its title bar does
  x11_control.py state ID                "shown" or "hidden", then "active" or
                                         "inactive", as the window manager says
  x11_control.py pixel ID X Y            the colour at X,Y in window ID, as #rrggbb
  x11_control.py count ID X Y0 Y1 COLOUR how many pixels of column X, from Y0 to
                                         Y1, are #rrggbb COLOUR
  x11_control.py other NAME              a window of another program named NAME,
                                         shown until this is killed

Needs only libX11 and libXtst, which Xvfb and the X utilities bring along.
"""
import ctypes
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")

Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_void_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(Window)]
x11.XInternAtom.restype = Atom
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int,
                                   Atom, ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_void_p)]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XCreateSimpleWindow.restype = Window
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XStoreName.argtypes = [ctypes.c_void_p, Window, ctypes.c_char_p]
x11.XMapWindow.argtypes = [ctypes.c_void_p, Window]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
x11.XRaiseWindow.argtypes = [ctypes.c_void_p, Window]
x11.XAutoRepeatOn.argtypes = [ctypes.c_void_p]
x11.XAutoRepeatOff.argtypes = [ctypes.c_void_p]

IS_VIEWABLE = 2
REVERT_TO_PARENT = 2
CURRENT_TIME = 0
ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
CLIENT_MESSAGE = 33
ANY_PROPERTY_TYPE = 0
ICONIC_STATE = 3
SUBSTRUCTURE_NOTIFY_AND_REDIRECT = (1 << 19) | (1 << 20)


# A window can go away between listing it and asking about it; such an
# error only means it is gone, so none ends the program.
XErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = XErrorHandler(lambda display, error: 0)


def open_display():
    x11.XSetErrorHandler(ignore_errors)
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("x11_control: cannot open the display")
    return display


def children_of(display, window):
    root_return, parent = Window(), Window()
    children = ctypes.POINTER(Window)()
    count = ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root_return), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        return []
    found = [children[i] for i in range(count.value)]
    if children:
        x11.XFree(children)
    return found


def name_of(display, window):
    title = ctypes.c_void_p()
    if not x11.XFetchName(display, window, ctypes.byref(title)) or not title.value:
        return None
    name = ctypes.string_at(title.value).decode("latin-1")
    x11.XFree(title)
    return name


def windows(display, name):
    """The named windows among the root's children, or inside the frames a
    window manager put them in; positions on the screen."""
    root = x11.XDefaultRootWindow(display)
    found = []

    def search(window, depth):
        attributes = XWindowAttributes()
        if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
            return
        if attributes.map_state != IS_VIEWABLE:
            return
        if name_of(display, window) == name:
            x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
            x11.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                      ctypes.byref(child))
            found.append((window, x.value, y.value, attributes.width, attributes.height))
        elif depth < 3:
            for inner in children_of(display, window):
                search(inner, depth + 1)

    for window in children_of(display, root):
        search(window, 1)
    return found


def print_windows(found):
    for window in found:
        print(" ".join(str(value) for value in window))


def click(display, window, x, y):
    root = x11.XDefaultRootWindow(display)
    root_x, root_y, child = ctypes.c_int(), ctypes.c_int(), Window()
    x11.XTranslateCoordinates(display, window, root, x, y, ctypes.byref(root_x), ctypes.byref(root_y),
                              ctypes.byref(child))
    xtst.XTestFakeMotionEvent(display, -1, root_x.value, root_y.value, 0)
    x11.XSync(display, 0)
    time.sleep(0.05)
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    x11.XSync(display, 0)
    time.sleep(0.05)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)


def keycode(display, keysym_name):
    keysym = x11.XStringToKeysym(keysym_name.encode())
    code = x11.XKeysymToKeycode(display, keysym)
    if not keysym or not code:
        sys.exit(f"x11_control: no key {keysym_name}")
    return code


def key_event(display, keysym_name, down):
    xtst.XTestFakeKeyEvent(display, keycode(display, keysym_name), 1 if down else 0, 0)
    x11.XSync(display, 0)


def key(display, keysym_name):
    key_event(display, keysym_name, True)
    time.sleep(0.05)
    key_event(display, keysym_name, False)


def focus(display, window):
    x11.XRaiseWindow(display, window)
    x11.XSetInputFocus(display, window, REVERT_TO_PARENT, CURRENT_TIME)
    x11.XSync(display, 0)


def auto_repeat(display, on):
    (x11.XAutoRepeatOn if on else x11.XAutoRepeatOff)(display)
    x11.XSync(display, 0)


def property_values(display, window, name):
    """A 32-bit property's values (atoms, windows, cardinals); [] when absent."""
    actual_type, actual_format = Atom(), ctypes.c_int()
    count, after = ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.c_void_p()
    if x11.XGetWindowProperty(display, window, x11.XInternAtom(display, name, 0), 0, 1024, 0, ANY_PROPERTY_TYPE,
                              ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(count),
                              ctypes.byref(after), ctypes.byref(data)) != 0 or not data.value:
        return []
    values = []
    if actual_format.value == 32:
        # Format 32 comes as C longs.
        values = list(ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[:count.value])
    x11.XFree(data)
    return values


def state(display, window):
    attributes = XWindowAttributes()
    viewable = x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)) and \
        attributes.map_state == IS_VIEWABLE
    iconic = property_values(display, window, b"WM_STATE")[:1] == [ICONIC_STATE]
    hidden = x11.XInternAtom(display, b"_NET_WM_STATE_HIDDEN", 0) in property_values(display, window,
                                                                                     b"_NET_WM_STATE")
    root = x11.XDefaultRootWindow(display)
    active = property_values(display, root, b"_NET_ACTIVE_WINDOW")[:1] == [window]
    print(("shown" if viewable and not iconic and not hidden else "hidden") + " " +
          ("active" if active else "inactive"))


def iconify(display, window):
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_CHANGE_STATE", 0)
    event.xclient.format = 32
    event.xclient.data[0] = ICONIC_STATE
    x11.XSendEvent(display, x11.XDefaultRootWindow(display), 0, SUBSTRUCTURE_NOTIFY_AND_REDIRECT,
                   ctypes.byref(event))
    x11.XSync(display, 0)


def move(display, window, x, y):
    # _NET_MOVERESIZE_WINDOW: the window's own gravity, x and y given, from a
    # pager (the user's own request).
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"_NET_MOVERESIZE_WINDOW", 0)
    event.xclient.format = 32
    event.xclient.data[0] = (1 << 8) | (1 << 9) | (2 << 12)
    event.xclient.data[1] = x
    event.xclient.data[2] = y
    x11.XSendEvent(display, x11.XDefaultRootWindow(display), 0, SUBSTRUCTURE_NOTIFY_AND_REDIRECT,
                   ctypes.byref(event))
    x11.XSync(display, 0)


def close(display, window):
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XSync(display, 0)


def pixel(display, window, x, y):
    image = x11.XGetImage(display, window, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        sys.exit(f"x11_control: cannot read {x},{y} of window {window}")
    # A 24-bit TrueColor screen, as Xvfb's: the pixel is 0xRRGGBB.
    print(f"#{x11.XGetPixel(image, 0, 0) & 0xFFFFFF:06x}")


def count(display, window, x, y0, y1, colour):
    image = x11.XGetImage(display, window, x, y0, 1, y1 - y0 + 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        sys.exit(f"x11_control: cannot read column {x} of window {window}")
    wanted = int(colour.lstrip("#"), 16)
    print(sum(1 for y in range(y1 - y0 + 1) if x11.XGetPixel(image, 0, y) & 0xFFFFFF == wanted))


def other(display, name):
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 300, 200, 0, 0, 0xFFFFFF)
    x11.XStoreName(display, window, name.encode())
    x11.XMapWindow(display, window)
    x11.XSync(display, 0)
    while True:
        time.sleep(60)


def main(args):
    if not args:
        sys.exit(__doc__)
    display = open_display()
    command, rest = args[0], args[1:]
    if command == "windows" and len(rest) == 1:
        print_windows(windows(display, rest[0]))
    elif command == "wait" and len(rest) in (2, 3):
        deadline = time.monotonic() + (float(rest[2]) if len(rest) == 3 else 30)
        while True:
            found = windows(display, rest[0])
            if len(found) == int(rest[1]):
                print_windows(found)
                return
            if time.monotonic() > deadline:
                sys.exit(f"x11_control: {len(found)} windows named {rest[0]}, not {rest[1]}")
            time.sleep(0.1)
    elif command == "click" and len(rest) == 3:
        click(display, int(rest[0]), int(rest[1]), int(rest[2]))
    elif command == "key" and len(rest) == 1:
        key(display, rest[0])
    elif command in ("down", "up") and len(rest) == 1:
        key_event(display, rest[0], command == "down")
    elif command == "focus" and len(rest) == 1:
        focus(display, int(rest[0]))
    elif command == "repeat" and len(rest) == 1 and rest[0] in ("on", "off"):
        auto_repeat(display, rest[0] == "on")
    elif command == "state" and len(rest) == 1:
        state(display, int(rest[0]))
    elif command == "iconify" and len(rest) == 1:
        iconify(display, int(rest[0]))
    elif command == "pixel" and len(rest) == 3:
        pixel(display, int(rest[0]), int(rest[1]), int(rest[2]))
    elif command == "count" and len(rest) == 5:
        count(display, int(rest[0]), int(rest[1]), int(rest[2]), int(rest[3]), rest[4])
    elif command == "other" and len(rest) == 1:
        other(display, rest[0])
    elif command == "move" and len(rest) == 3:
        move(display, int(rest[0]), int(rest[1]), int(rest[2]))
    elif command == "close" and len(rest) == 1:
        close(display, int(rest[0]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
