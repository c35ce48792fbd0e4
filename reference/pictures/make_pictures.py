#!/usr/bin/python3
"""Draws the reader's three pictures as PNG files in this directory:
marvolin.emb (the FidoNet emblem), marvolin.ill (the start-up picture) and
marvolin.nbr (the map of FidoNet's zones). See README.md for what it needs."""

import os
import sys
from collections import deque

import h5py
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont, PngImagePlugin

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = "/usr/share/fonts/truetype/dejavu/"
COASTS = "/usr/share/gmt-gshhg/binned_GSHHS_l.nc"
BORDERS = "/usr/share/gmt-gshhg/binned_border_l.nc"


def font(size, bold=False):
    return ImageFont.truetype(FONTS + ("DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"), size)


def save(image, name, title, description=None, copyright=None):
    info = PngImagePlugin.PngInfo()
    info.add_itxt("Title", title)
    if description:
        info.add_itxt("Description", description)
    if copyright:
        info.add_itxt("Copyright", copyright)
    image.save(os.path.join(HERE, name), "PNG", pnginfo=info, optimize=True)


def centred_text(draw, y, text, size, fill, bold=True, width=None):
    f = font(size, bold)
    w = draw.textlength(text, font=f)
    draw.text(((width - w) / 2, y), text, font=f, fill=fill)


# ---- the emblem ------------------------------------------------------------------

def diskette(draw, x, y, s):
    """A 3.5-inch diskette, s pixels square, top left at x, y."""
    draw.rounded_rectangle([x, y, x + s, y + s], radius=s // 12, fill=(44, 46, 56), outline=(225, 228, 235),
                           width=max(2, s // 30))
    # the metal shutter with its window, and the label
    draw.rectangle([x + s * 0.26, y, x + s * 0.74, y + s * 0.38], fill=(196, 200, 210))
    draw.rectangle([x + s * 0.52, y + s * 0.07, x + s * 0.64, y + s * 0.31], fill=(44, 46, 56))
    draw.rounded_rectangle([x + s * 0.14, y + s * 0.52, x + s * 0.86, y + s * 0.94], radius=s // 30,
                           fill=(246, 242, 228))


def dog_shapes(d, k):
    """The dog's silhouette, sitting and facing left: every part filled on
    one mask, so that a single outline goes round the whole of it. `k`
    scales the 640 x 480 design."""
    e = lambda *box: d.ellipse([v * k for v in box], fill=255)
    e(300, 210, 470, 370)           # the body
    e(285, 185, 375, 335)           # the chest
    e(252, 100, 372, 212)           # the head
    e(196, 146, 296, 206)           # the muzzle
    d.polygon([(v * k) for v in (300, 180, 350, 140, 378, 240, 320, 262)], fill=255)  # the neck
    d.rounded_rectangle([v * k for v in (306, 280, 348, 386)], radius=18 * k, fill=255)  # the front leg
    e(290, 366, 354, 394)           # its paw
    e(392, 272, 486, 372)           # the haunch
    e(372, 362, 450, 394)           # the hind paw
    d.line([(v * k) for v in (462, 312, 496, 288, 508, 246)], fill=255, width=int(24 * k), joint="curve")  # tail
    e(496, 234, 520, 258)
    d.polygon([(v * k) for v in (318, 108, 356, 112, 366, 188, 344, 208, 326, 170)], fill=255)  # the ear


def emblem():
    W, H, k = 640, 480, 3  # drawn three times as large, then made smaller: smooth edges
    navy, badge, gold = (16, 32, 96), (36, 72, 160), (245, 200, 50)
    fur, ear, ink = (236, 196, 128), (158, 104, 58), (40, 24, 16)
    im = Image.new("RGB", (W * k, H * k), navy)
    d = ImageDraw.Draw(im)
    cx, cy, r = 330, 200, 192
    d.ellipse([(cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k], fill=badge, outline=gold, width=12 * k)

    # The dog with the diskette, gripped at its top right corner by the
    # jaws, drawn on a layer of its own and fitted into the badge.
    group = Image.new("RGBA", im.size, (0, 0, 0, 0))
    diskette(ImageDraw.Draw(group), 146 * k, 186 * k, 92 * k)
    shape = Image.new("L", im.size, 0)
    dog_shapes(ImageDraw.Draw(shape), k)
    group.paste(ink, mask=shape.filter(ImageFilter.MaxFilter(4 * k + 1)))
    # inside the outline: the ear, the legs' lines, the eye, the nose, the mouth, the collar
    inner = Image.new("RGB", im.size, fur)
    di = ImageDraw.Draw(inner)
    di.polygon([(v * k) for v in (320, 112, 354, 116, 362, 186, 344, 202, 328, 168)], fill=ear)
    di.arc([v * k for v in (392, 272, 486, 372)], 160, 330, fill=ink, width=4 * k)
    di.line([(v * k) for v in (348, 300, 348, 368)], fill=ink, width=4 * k)
    di.ellipse([v * k for v in (270, 130, 290, 150)], fill=ink)
    di.ellipse([v * k for v in (276, 134, 282, 140)], fill=(255, 255, 255))
    di.ellipse([v * k for v in (190, 150, 214, 172)], fill=ink)
    di.line([(v * k) for v in (214, 194, 250, 196)], fill=ink, width=3 * k)
    di.line([(v * k) for v in (322, 196, 372, 232)], fill=(210, 40, 40), width=14 * k)
    di.ellipse([v * k for v in (352, 226, 372, 246)], fill=gold)  # the tag
    group.paste(inner, mask=shape)
    scale, (fx, fy), (tx, ty) = 0.86, (330, 240), (330, 222)  # the point fx, fy goes to tx, ty
    group = group.resize((int(W * k * scale), int(H * k * scale)), Image.LANCZOS)
    im.paste(group, (int((tx - fx * scale) * k), int((ty - fy * scale) * k)), group)

    im = im.resize((W, H), Image.LANCZOS)
    centred_text(ImageDraw.Draw(im), 398, "FidoNet", 64, gold, width=W)
    save(im, "marvolin.emb", "Эмблема FidoNet")


# ---- the start-up picture -----------------------------------------------------

def startup():
    W, H = 640, 480
    im = Image.new("RGB", (W, H), (20, 24, 40))
    d = ImageDraw.Draw(im)
    # wall and desk, in colours that the 256 of a terminal keep
    d.rectangle([0, 0, W, 330], fill=(95, 95, 135))
    d.rectangle([0, 330, W, H], fill=(124, 78, 44))
    d.rectangle([0, 330, W, 342], fill=(156, 104, 62))
    # only large lettering: small print is a smudge in character cells
    centred_text(d, 4, "Marvolin", 68, (250, 220, 80), width=W)
    centred_text(d, 72, "справочник FidoNet", 50, (240, 244, 255), width=W)
    # the computer: case, monitor and keyboard
    beige, edge = (214, 206, 180), (120, 112, 92)
    d.rectangle([60, 268, 330, 332], fill=beige, outline=edge, width=2)  # the desktop case
    d.rectangle([80, 284, 170, 292], fill=(60, 60, 60))  # a 5.25-inch drive slot
    d.rectangle([80, 304, 150, 310], fill=(60, 60, 60))  # a 3.5-inch one
    d.ellipse([300, 290, 312, 302], fill=(60, 220, 60))  # power lamp
    d.rectangle([90, 132, 300, 268], fill=beige, outline=edge, width=2)  # monitor
    d.rectangle([106, 146, 284, 250], fill=(0, 0, 160))  # the screen in text mode
    d.rectangle([106, 146, 284, 154], fill=(170, 170, 170))  # a menu bar
    d.rectangle([126, 166, 262, 232], fill=(0, 160, 160), outline=(255, 255, 255))  # a window
    for k in range(5):
        d.line([134, 176 + 11 * k, 240 - 14 * (k % 2), 176 + 11 * k], fill=(0, 0, 0), width=2)
    d.polygon([(60, 350), (330, 350), (350, 384), (40, 384)], fill=beige, outline=edge)  # keyboard
    for row in range(3):
        for col in range(14):
            x = 58 + col * 20 + row * 4
            d.rectangle([x, 354 + row * 10, x + 14, 360 + row * 10], fill=(170, 164, 144))
    # the modem, its lamps lit
    d.rounded_rectangle([380, 300, 540, 334], radius=6, fill=(60, 62, 70), outline=(150, 150, 160), width=2)
    for k, colour in enumerate([(255, 60, 60), (60, 255, 60), (60, 255, 60), (255, 200, 0), (60, 255, 60)]):
        d.ellipse([396 + k * 18, 312, 406 + k * 18, 322], fill=colour)
    # a cable from the computer to the modem, and the telephone line out
    d.line([330, 320, 380, 320], fill=(20, 20, 20), width=4)
    d.line([540, 316, 590, 316, 590, 200], fill=(230, 230, 230), width=3)
    d.rectangle([578, 176, 602, 204], fill=(230, 230, 230), outline=(120, 120, 120))  # wall socket
    # the line outside: poles and wires through the window
    d.rectangle([380, 130, 560, 260], fill=(12, 20, 44), outline=(150, 120, 90), width=6)
    for px in (420, 520):
        d.rectangle([px - 3, 150, px + 3, 256], fill=(110, 80, 50))
        d.line([px - 16, 160, px + 16, 160], fill=(110, 80, 50), width=4)
    d.line([386, 168, 420, 162, 520, 162, 554, 168], fill=(200, 200, 200), width=1)
    d.ellipse([520, 140, 540, 160], fill=(240, 240, 200))  # the moon: mail goes at night
    save(im, "marvolin.ill", "Marvolin")


# ---- the map of the zones ------------------------------------------------------

MAP_W, MAP_TOP, MAP_H = 960, 8, 380
LON_LEFT = -168.0          # Chukotka stays whole at the right edge
LAT_TOP, LAT_BOTTOM = 84.0, -58.0

OCEAN = (16, 32, 96)  # near a colour of the 256, so that it stays blue there
# The zones as the reference's topic on them names them; 5 and 6 no longer exist.
ZONES = {
    1: ((214, 70, 60), "Северная Америка"),
    2: ((60, 110, 220), "Европа, бывший СССР, часть Ближнего Востока"),
    3: ((50, 170, 90), "Австралия и Океания"),
    4: ((235, 160, 40), "Латинская Америка"),
    5: ((150, 126, 104), "Африка (упразднена)"),
    6: ((140, 116, 170), "Азия (упразднена)"),
}
NO_ZONE = (170, 170, 170)
RUSSIA = (130, 170, 250)
HISTORIC = (5, 6)

# One point inside each country or island whose zone the rest is reckoned
# from: (lon, lat, zone), "R" for Russia (region 50 of zone 2), 0 for land
# without nodes. Countries not named take the zone of the nearest named one
# over land, then islands that of the nearest over the sea.
SEEDS = [
    # zone 1: the United States and Canada
    (-100, 40, 1), (-150, 64, 1), (-100, 58, 1), (-72, 52, 1), (-155.5, 19.6, 1),
    (-42, 72, 0),  # Greenland
    # zone 4: Mexico, Central and South America, the Caribbean
    (-102, 23, 4), (-90.3, 15.5, 4), (-79, 21.7, 4), (-71, 19, 4), (-77.3, 18.1, 4), (-66.5, 18.2, 4),
    (-77.9, 24.4, 4), (-50, -10, 4), (-65, -35, 4), (-74, 4, 4),
    # zone 2: Europe
    (-4, 40, 2), (2.5, 47, 2), (-2, 53, 2), (-4, 57, 2), (-8, 53.2, 2), (12.5, 42.5, 2), (14, 37.5, 2), (9, 40, 2),
    (9.1, 42.1, 2), (22, 39.5, 2), (25, 35.2, 2), (9, 61, 2), (15, 62, 2), (26, 63, 2), (-19, 65, 2), (17, 78, 2),
    (10, 51, 2), (19, 52, 2), (10, 56, 2), (25, 45.5, 2),
    # zone 2: the former USSR
    (31, 49, 2), (28, 53.5, 2), (67, 48, 2), (64, 41.5, 2), (59, 39, 2), (75, 41.5, 2), (71, 38.8, 2),
    (43.5, 42, 2), (44.8, 40.2, 2), (48, 40.3, 2), (24, 56, 2),
    (37.6, 55.8, "R"), (100, 65, "R"), (135, 62, "R"), (170, 66, "R"), (21, 54.7, "R"), (142.8, 50, "R"),
    (56, 74, "R"), (97, 79.5, "R"), (140, 75, "R"), (-179.5, 71.2, "R"),
    # zone 2: the part of the Middle East
    (35, 39, 2), (33, 35, 2), (35, 31.5, 2),
    # zone 5: Africa
    (30, 26, 5), (17, 27, 5), (3, 28, 5), (-6, 32, 5), (9.5, 34, 5), (30, 15, 5), (25, -28, 5), (46.8, -19, 5),
    (20, 5, 5), (38, 8, 5),
    # zone 6: Asia
    (38.5, 35, 6), (35.9, 33.9, 6), (36.5, 31, 6), (44, 33, 6), (45, 24, 6), (47, 15.5, 6), (57, 21, 6),
    (54, 24, 6), (47.6, 29.3, 6), (54, 32, 6), (66, 34, 6), (70, 30, 6), (79, 22, 6), (80.7, 7.8, 6),
    (105, 35, 6), (103, 47, 6), (127, 40, 6), (128, 36, 6), (138.5, 36.5, 6), (143, 43.3, 6), (131, 32.6, 6),
    (121, 23.7, 6), (109.8, 19.2, 6), (96, 21, 6), (101, 15, 6), (114, 1, 6), (102, 0, 6), (110, -7.3, 6),
    (120.5, -2, 6), (121, 16, 6), (125, 7.5, 6), (138, -4, 6),
    # zone 3: Australia and Oceania
    (134, -25, 3), (146.5, -42, 3), (175.5, -38.5, 3), (170.5, -44, 3), (145, -6, 3), (165.5, -21.3, 3),
    (178, -17.8, 3), (160, -9.5, 3),
]


def to_xy(lon, lat):
    x = ((lon - LON_LEFT) % 360.0) / 360.0 * MAP_W
    y = MAP_TOP + (LAT_TOP - lat) / (LAT_TOP - LAT_BOTTOM) * MAP_H
    return x, y


def binned_lines(path, wanted_levels):
    """The line segments of a GSHHG binned file, as lists of (lon, lat)."""
    f = h5py.File(path, "r")
    g = lambda k: np.array(f[k])
    size = int(g("Bin_size_in_minutes")[0]) / 60.0
    nlon = int(g("N_bins_in_360_longitude_range")[0])
    first_seg, nseg = g("Id_of_first_segment_in_a_bin"), g("N_segments_in_a_bin")
    first_pt = g("Id_of_first_point_in_a_segment")
    if "Embedded_npts_levels_exit_entry_for_a_segment" in f:
        info = g("Embedded_npts_levels_exit_entry_for_a_segment")
        npts, level = info >> 9, (info >> 6) & 7
    else:
        npts, level = g("N_points_for_a_segment"), g("Hierarchial_level_of_a_segment")
    dx = g("Relative_longitude_from_SW_corner_of_bin").astype(np.int64) & 0xFFFF
    dy = g("Relative_latitude_from_SW_corner_of_bin").astype(np.int64) & 0xFFFF
    for b in range(len(first_seg)):
        row, col = divmod(b, nlon)
        lon0, lat0 = col * size, 90.0 - (row + 1) * size
        for s in range(first_seg[b], first_seg[b] + nseg[b]):
            if level[s] not in wanted_levels:
                continue
            p, n = first_pt[s], npts[s]
            yield [(lon0 + dx[k] / 65535.0 * size, lat0 + dy[k] / 65535.0 * size) for k in range(p, p + n)]


def draw_lines(draw, lines, fill, width):
    for line in lines:
        pts = [to_xy(lon, lat) for lon, lat in line]
        # a segment that crosses the map's edge is drawn in two pieces
        piece = [pts[0]]
        for a, b in zip(pts, pts[1:]):
            if abs(a[0] - b[0]) > MAP_W / 2:
                if len(piece) > 1:
                    draw.line(piece, fill=fill, width=width)
                piece = []
            piece.append(b)
        if len(piece) > 1:
            draw.line(piece, fill=fill, width=width)


def land_mask(W, H):
    """255 on land, 128 on its coast lines, 0 on the sea and the big lakes."""
    mask = Image.new("L", (W, H), 0)
    md = ImageDraw.Draw(mask)
    md.rectangle([0, MAP_TOP, W - 1, MAP_TOP + MAP_H], fill=255)
    draw_lines(md, binned_lines(COASTS, {1}), 128, 2)
    for seed in [(2, MAP_TOP + 2), (W - 3, MAP_TOP + MAP_H - 2), (W // 2, MAP_TOP + MAP_H - 2), (5, MAP_TOP + 200)]:
        ImageDraw.floodfill(mask, seed, 0)
    draw_lines(md, binned_lines(COASTS, {2}), 100, 1)
    # the big lakes, and the seas whose straits are too narrow for the scale
    for lon, lat in [(50.5, 42.0), (-87.5, 47.7), (-82.5, 44.7), (-87.0, 43.5), (108.0, 53.5), (18.0, 35.0),
                     (34.0, 43.5), (38.0, 21.0), (51.0, 27.0), (19.0, 57.0), (-85.0, 60.0), (-90.0, 25.0), (5.0, 39.0), (15.0, 43.0),
                     (25.0, 38.5), (20.0, 61.0), (26.0, 59.7)]:
        x, y = (int(v) for v in to_xy(lon, lat))
        if mask.getpixel((x, y)) == 255:
            ImageDraw.floodfill(mask, (x, y), 0)
    # nothing outside the map; the small lakes are land for the borders' sake
    md.rectangle([0, 0, W - 1, MAP_TOP - 1], fill=0)
    md.rectangle([0, MAP_TOP + MAP_H + 1, W - 1, H - 1], fill=0)
    return mask.point(lambda v: 255 if v == 100 else v)


def spread(labels, passable, W, H):
    """Every unlabelled pixel that `passable` allows takes the label of the
    nearest labelled one (steps to the four neighbours)."""
    queue = deque(i for i, v in enumerate(labels) if v)
    while queue:
        i = queue.popleft()
        x, y = i % W, i // W
        for j, ok in ((i - 1, x > 0), (i + 1, x < W - 1), (i - W, y > 0), (i + W, y < H - 1)):
            if ok and not labels[j] and passable[j]:
                labels[j] = labels[i]
                queue.append(j)


def zone_labels(W, H, land):
    """For every pixel on land its seed's number (from 1), by the borders of
    GSHHG: each seed floods its country (bounded by borders and coast
    lines), the rest is spread."""
    countries = land.copy()
    draw_lines(ImageDraw.Draw(countries), binned_lines(BORDERS, {1}), 0, 1)
    filled = Image.new("I", (W, H), 0)
    fp, cp = filled.load(), countries.load()
    def near(x, y, wanted):
        return next(((x + dx, y + dy) for r in range(4) for dx in range(-r, r + 1) for dy in range(-r, r + 1)
                     if cp[x + dx, y + dy] in wanted), None)

    for n, (lon, lat, zone) in enumerate(SEEDS, 1):
        x, y = (int(v) for v in to_xy(lon, lat))
        spot = near(x, y, (255,))
        if spot is None:
            # an island too small for more than its coast, or a country
            # flooded from an earlier seed
            taken = near(x, y, (2,))
            if taken and SEEDS[fp[taken] - 1][2] != zone:
                print(f"seed {lon},{lat}: inside {SEEDS[fp[taken] - 1][:2]}", file=sys.stderr)
            coast = near(x, y, (128,))
            if coast and not taken:
                fp[coast] = n
            continue
        ImageDraw.floodfill(countries, spot, 1)
        region = countries.point(lambda v: 255 if v == 1 else 0)
        filled.paste(n, mask=region)
        countries.paste(2, mask=region)
    labels = list(filled.getdata())
    is_land = [v > 0 for v in land.getdata()]
    spread(labels, is_land, W, H)
    spread(labels, [True] * (W * H), W, H)
    return [lab if on else 0 for lab, on in zip(labels, is_land)]


def hatch(im, mask, colour, period=44, stripe=18):
    """Diagonal stripes over the pixels of `mask`: a zone that is history.
    Wide enough to show in character cells."""
    px, mk = im.load(), mask.load()
    for y in range(im.height):
        for x in range(im.width):
            if mk[x, y] and (x + y) % period < stripe:
                px[x, y] = colour


def label(d, x, y, text, size):
    """White text with a dark edge, centred on x, y: large enough to read
    in character cells too."""
    f = font(size, True)
    w = d.textlength(text, font=f)
    d.text((x - w / 2, y - size * 0.62), text, font=f, fill=(255, 255, 255), stroke_width=max(3, size // 16),
           stroke_fill=(10, 14, 40))


def zone_map():
    W, H = MAP_W, MAP_TOP * 2 + MAP_H + 1
    im = Image.new("RGB", (W, H), OCEAN)
    d = ImageDraw.Draw(im)
    land = land_mask(W, H)
    labels = zone_labels(W, H, land)
    colours = [OCEAN] + [RUSSIA if z == "R" else ZONES[z][0] if z else NO_ZONE for _, _, z in SEEDS]
    zones = [0] + [2 if z == "R" else z for _, _, z in SEEDS]
    area = Image.new("RGB", (W, H))
    area.putdata([colours[v] for v in labels])
    historic = Image.new("L", (W, H))
    historic.putdata([255 if zones[v] in HISTORIC else 0 for v in labels])
    band = Image.new("L", (W, H), 0)
    ImageDraw.Draw(band).rectangle([0, MAP_TOP, W - 1, MAP_TOP + MAP_H], fill=255)
    im.paste(area, mask=band)
    hatch(im, historic, (88, 76, 76))
    # the borders between countries, faint, on the map alone
    borders = im.copy()
    draw_lines(ImageDraw.Draw(borders), binned_lines(BORDERS, {1}), (24, 30, 60), 1)
    im.paste(borders, mask=band)

    for z, (lon, lat) in {1: (-102, 52), 2: (12, 50), 3: (134, -25), 4: (-60, -10), 5: (20, 6), 6: (100, 32)}.items():
        label(d, *to_xy(lon, lat), str(z), 104)
    label(d, *to_xy(100, 66), "R50", 80)
    mx, my = to_xy(37.6, 55.8)
    d.ellipse([mx - 5, my - 5, mx + 5, my + 5], fill=(255, 255, 0), outline=(0, 0, 0))
    # The legend is text that the viewer shows under the picture, sharp in
    # any terminal; a no-break space keeps a name on one line.
    legend = ["1 Северная Америка;", "2 Европа,", "бывший СССР,", "часть Ближнего Востока;",
              "3 Австралия и Океания;", "4 Латинская Америка;", "5 Африка и 6 Азия (штриховка) упразднены;",
              "R50 Россия;", "серым - Гренландия, где узлов нет"]
    save(im, "marvolin.nbr", "Карта узлов FidoNet", " ".join(part.replace(" ", "\u00a0") for part in legend),
         "Берега и границы: GSHHG 2.3.7 (LGPL)")


if __name__ == "__main__":
    which = sys.argv[1:] or ["emb", "ill", "nbr"]
    for name in which:
        {"emb": emblem, "ill": startup, "nbr": zone_map}[name]()
