#!/usr/bin/python3
"""Shows each picture as the viewer draws it and saves what a user would see
as PNG files in preview/: in symbols at 80 x 25 and 40 x 15 (an xterm with
256 colours and the usual fonts) and in sixels at 100 x 40.

    /usr/bin/python3 reference/pictures/make_previews.py build/dist

The viewer runs on a pseudo-terminal of that size; its bytes are drawn by
the small terminal below: cursor moves, colours, block characters and
sixels, the rest of the text in DejaVu Sans Mono."""

import fcntl
import os
import pty
import re
import select
import struct
import sys
import termios
import time

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
CELL_W, CELL_H = 10, 20
MONO = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 16)
PICTURES = ["marvolin.emb", "marvolin.ill", "marvolin.nbr"]
VIEWS = [("symbols", 80, 25), ("symbols", 40, 15), ("sixel", 100, 40)]


def run_viewer(dist, picture, mode, columns, rows):
    """Everything the viewer writes until it has drawn and a key ended it."""
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(dist)
        env = {"PATH": "/usr/bin:/bin", "TERM": "xterm-256color", "LC_ALL": "C.UTF-8", "MARVOLIN_PICTURE": mode}
        os.execve("./marvolin.vwr", ["marvolin.vwr", picture], env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, columns * CELL_W, rows * CELL_H))
    os.kill(pid, 28)  # SIGWINCH: the size set after the start is seen
    out, quiet_since, asked = b"", None, False
    while True:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            try:
                data = os.read(fd, 65536)
            except OSError:
                break
            if not data:
                break
            out += data
            quiet_since = time.monotonic()
        elif quiet_since and not asked and time.monotonic() - quiet_since > 0.5:
            os.write(fd, b"q")
            asked = True
    os.waitpid(pid, 0)
    return out.decode("utf-8", "replace")


def palette256(n):
    base = [(0, 0, 0), (205, 0, 0), (0, 205, 0), (205, 205, 0), (0, 0, 238), (205, 0, 205), (0, 205, 205),
            (229, 229, 229), (127, 127, 127), (255, 0, 0), (0, 255, 0), (255, 255, 0), (92, 92, 255),
            (255, 0, 255), (0, 255, 255), (255, 255, 255)]
    if n < 16:
        return base[n]
    if n < 232:
        n -= 16
        level = lambda v: 0 if v == 0 else 55 + 40 * v
        return level(n // 36), level(n // 6 % 6), level(n % 6)
    g = 8 + 10 * (n - 232)
    return g, g, g


def block_boxes(ch):
    """The filled parts of a block or sextant character, as fractions of
    the cell (x0, y0, x1, y1), and a shade's coverage; None for others."""
    c = ord(ch)
    if c == 0x2580:
        return [(0, 0, 1, 0.5)], 1
    if 0x2581 <= c <= 0x2588:
        return [(0, 1 - (c - 0x2580) / 8, 1, 1)], 1
    if 0x2589 <= c <= 0x258F:
        return [(0, 0, (0x2590 - c) / 8, 1)], 1
    if c == 0x2590:
        return [(0.5, 0, 1, 1)], 1
    if 0x2591 <= c <= 0x2593:
        return [(0, 0, 1, 1)], (c - 0x2590) / 4
    if c == 0x2594:
        return [(0, 0, 1, 0.125)], 1
    if c == 0x2595:
        return [(0.875, 0, 1, 1)], 1
    quads = {0x2596: "0010", 0x2597: "0001", 0x2598: "1000", 0x2599: "1011", 0x259A: "1001", 0x259B: "1110",
             0x259C: "1101", 0x259D: "0100", 0x259E: "0110", 0x259F: "0111"}
    if c in quads:
        spots = [(0, 0, 0.5, 0.5), (0.5, 0, 1, 0.5), (0, 0.5, 0.5, 1), (0.5, 0.5, 1, 1)]
        return [b for b, on in zip(spots, quads[c]) if on == "1"], 1
    if 0x1FB00 <= c <= 0x1FB3B:
        # the sextants skip the two patterns that are half blocks
        n = c - 0x1FB00 + 1
        n += n >= 21
        n += n >= 42
        return [((k % 2) / 2, (k // 2) / 3, (k % 2 + 1) / 2, (k // 2 + 1) / 3) for k in range(6) if n >> k & 1], 1
    return None


def mix(a, b, t):
    return tuple(int(x * (1 - t) + y * t) for x, y in zip(a, b))


def decode_sixel(data):
    """A sixel image as a PIL image (transparent where nothing is drawn)."""
    m = re.match(r'[0-9;]*q(?:"(\d+);(\d+);(\d+);(\d+))?', data)
    width, height = (int(m.group(3)), int(m.group(4))) if m.group(3) else (1, 1)
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    px = image.load()
    colours, colour, x, y, i = {}, (0, 0, 0), 0, 0, m.end()
    while i < len(data):
        ch = data[i]
        if ch == "#":
            m = re.match(r"#(\d+)(?:;(\d+);(\d+);(\d+);(\d+))?", data[i:])
            n = int(m.group(1))
            if m.group(2):
                colours[n] = tuple(int(int(v) * 255 / 100) for v in m.group(3, 4, 5))
            colour = colours.get(n, (0, 0, 0))
            i += m.end()
            continue
        count = 1
        if ch == "!":
            m = re.match(r"!(\d+)", data[i:])
            count = int(m.group(1))
            i += m.end()
            ch = data[i]
        if ch == "$":
            x = 0
        elif ch == "-":
            x, y = 0, y + 6
        elif "?" <= ch <= "~":
            bits = ord(ch) - 63
            for k in range(6):
                if bits >> k & 1 and y + k < height:
                    for dx in range(count):
                        if x + dx < width:
                            px[x + dx, y + k] = colour + (255,)
            x += count
        i += 1
    return image


def draw_screen(output, columns, rows):
    """The terminal's screen after `output`, as a picture."""
    black, white = (0, 0, 0), (229, 229, 229)
    cells = [[(" ", white, black) for _ in range(columns)] for _ in range(rows)]
    images = []
    fg, bg, inverse, row, col, last = white, black, False, 0, 0, " "
    token = re.compile(r"\x1b\[([?0-9;]*)([A-Za-z@])|\x1bP(.*?)\x1b\\|\x1b_.*?\x1b\\|\x1b\].*?(?:\x07|\x1b\\)|(.)", re.S)

    def put(ch):
        nonlocal col, row
        if col >= columns:
            return
        f, b = (bg, fg) if inverse else (fg, bg)
        cells[row][col] = (ch, f, b)
        col += 1

    for m in token.finditer(output):
        params, final, dcs, ch = m.group(1), m.group(2), m.group(3), m.group(4)
        if final:
            args = [int(a) if a else 0 for a in params.lstrip("?").split(";")]
            if final == "H":
                row = min(rows - 1, max(1, args[0]) - 1)
                col = min(columns - 1, max(1, args[1] if len(args) > 1 else 1) - 1)
            elif final == "J" and args[0] == 2:
                cells = [[(" ", white, black) for _ in range(columns)] for _ in range(rows)]
                images = []
            elif final == "C":
                col += max(1, args[0])
            elif final == "b":
                for _ in range(max(1, args[0])):
                    put(last)
            elif final == "m":
                k = 0
                while k < len(args):
                    a = args[k]
                    if a == 0:
                        fg, bg, inverse = white, black, False
                    elif a == 7:
                        inverse = True
                    elif a == 27:
                        inverse = False
                    elif a in (38, 48) and k + 1 < len(args):
                        colour = palette256(args[k + 2]) if args[k + 1] == 5 else tuple(args[k + 2:k + 5])
                        k += 2 if args[k + 1] == 5 else 4
                        fg, bg = (colour, bg) if a == 38 else (fg, colour)
                    elif a == 39:
                        fg = white
                    elif a == 49:
                        bg = black
                    elif 30 <= a <= 37 or 90 <= a <= 97:
                        fg = palette256(a - 30 if a < 90 else a - 82)
                    elif 40 <= a <= 47 or 100 <= a <= 107:
                        bg = palette256(a - 40 if a < 100 else a - 92)
                    k += 1
        elif dcs is not None:
            images.append((col, row, decode_sixel(dcs)))
        elif ch is not None:
            if ch == "\n":
                row = min(rows - 1, row + 1)
            elif ch == "\r":
                col = 0
            elif ch >= " ":
                put(ch)
                last = ch

    screen = Image.new("RGB", (columns * CELL_W, rows * CELL_H), black)
    d = ImageDraw.Draw(screen)
    for r, line in enumerate(cells):
        for c, (ch, f, b) in enumerate(line):
            x, y = c * CELL_W, r * CELL_H
            d.rectangle([x, y, x + CELL_W - 1, y + CELL_H - 1], fill=b)
            shape = block_boxes(ch)
            if shape:
                boxes, cover = shape
                for x0, y0, x1, y1 in boxes:
                    d.rectangle([x + round(x0 * CELL_W), y + round(y0 * CELL_H),
                                 x + round(x1 * CELL_W) - 1, y + round(y1 * CELL_H) - 1], fill=mix(b, f, cover))
            elif ch != " ":
                d.text((x, y + 1), ch, font=MONO, fill=f)
    for c, r, image in images:
        screen.paste(image, (c * CELL_W, r * CELL_H), image)
    return screen


def main():
    dist = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/dist")
    os.makedirs(os.path.join(HERE, "preview"), exist_ok=True)
    for picture in PICTURES:
        for mode, columns, rows in VIEWS:
            shown = draw_screen(run_viewer(dist, picture, mode, columns, rows), columns, rows)
            name = f"{picture.replace('.', '_')}_{mode}_{columns}x{rows}.png"
            shown.save(os.path.join(HERE, "preview", name), optimize=True)
            print(name)


if __name__ == "__main__":
    main()
