#!/usr/bin/python3
"""Draws the reader's three pictures as PNG files in this directory:
marvolin.emb (the FidoNet emblem), marvolin.ill (the start-up picture) and
marvolin.nbr (the map of FidoNet's zones). See README.md for what it needs."""

import os
import sys

import h5py
import numpy as np
from PIL import Image, ImageDraw, ImageFont, PngImagePlugin

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = "/usr/share/fonts/truetype/dejavu/"
COASTS = "/usr/share/gmt-gshhg/binned_GSHHS_l.nc"
BORDERS = "/usr/share/gmt-gshhg/binned_border_l.nc"


def font(size, bold=False):
    return ImageFont.truetype(FONTS + ("DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"), size)


def save(image, name, title):
    info = PngImagePlugin.PngInfo()
    info.add_itxt("Title", title)
    image.save(os.path.join(HERE, name), "PNG", pnginfo=info, optimize=True)


def centred_text(draw, y, text, size, fill, bold=True, width=None):
    f = font(size, bold)
    w = draw.textlength(text, font=f)
    draw.text(((width - w) / 2, y), text, font=f, fill=fill)


# ---- the emblem ------------------------------------------------------------------

def diskette(draw, x, y, s):
    """A 3.5-inch diskette, s pixels square, top left at x, y."""
    draw.rounded_rectangle([x, y, x + s, y + s], radius=s // 14, fill=(30, 30, 34), outline=(200, 200, 210), width=3)
    # the metal shutter and its window
    draw.rectangle([x + s * 0.28, y, x + s * 0.78, y + s * 0.36], fill=(185, 190, 200))
    draw.rectangle([x + s * 0.56, y + s * 0.06, x + s * 0.68, y + s * 0.30], fill=(30, 30, 34))
    # the label
    draw.rectangle([x + s * 0.14, y + s * 0.50, x + s * 0.86, y + s * 0.96], fill=(240, 236, 220))
    for k in range(3):
        ly = y + s * (0.62 + 0.1 * k)
        draw.line([x + s * 0.2, ly, x + s * 0.8, ly], fill=(150, 150, 170), width=2)


def emblem():
    W, H = 640, 480
    im = Image.new("RGB", (W, H), (16, 32, 96))
    d = ImageDraw.Draw(im)
    d.ellipse([120, 20, 520, 400], fill=(28, 56, 150), outline=(240, 200, 40), width=6)
    fur, dark, line = (222, 184, 120), (150, 104, 60), (60, 36, 20)
    # body, sitting, facing left
    d.ellipse([250, 190, 440, 360], fill=fur, outline=line, width=3)
    # tail
    d.line([430, 300, 480, 250, 488, 210], fill=line, width=16, joint="curve")
    d.line([430, 300, 480, 250, 488, 210], fill=fur, width=10, joint="curve")
    # hind leg and paws
    d.ellipse([360, 280, 450, 370], fill=fur, outline=line, width=3)
    d.ellipse([330, 345, 400, 372], fill=fur, outline=line, width=3)
    # front legs
    for x0 in (262, 300):
        d.rectangle([x0, 280, x0 + 28, 360], fill=fur, outline=line, width=3)
        d.ellipse([x0 - 10, 348, x0 + 34, 372], fill=fur, outline=line, width=3)
    # neck and head
    d.polygon([(268, 232), (300, 190), (330, 228), (300, 262)], fill=fur)
    d.ellipse([200, 110, 320, 220], fill=fur, outline=line, width=3)
    # snout
    d.ellipse([150, 160, 250, 215], fill=fur, outline=line, width=3)
    d.ellipse([146, 168, 170, 188], fill=line)  # nose
    # ear
    d.polygon([(262, 118), (300, 110), (318, 190), (290, 170)], fill=dark, outline=line)
    # eye
    d.ellipse([222, 138, 240, 156], fill=(255, 255, 255), outline=line, width=2)
    d.ellipse([226, 142, 236, 152], fill=line)
    # collar
    d.line([275, 215, 318, 232], fill=(200, 30, 30), width=8)
    # the diskette, held across the mouth
    diskette(d, 92, 178, 86)
    d.ellipse([160, 196, 196, 220], fill=fur, outline=line, width=3)  # the jaw over it
    centred_text(d, 398, "FidoNet", 64, (240, 200, 40), width=W)
    save(im, "marvolin.emb", "Эмблема FidoNet")


# ---- the start-up picture -----------------------------------------------------

def startup():
    W, H = 640, 480
    im = Image.new("RGB", (W, H), (20, 24, 40))
    d = ImageDraw.Draw(im)
    # wall and desk
    d.rectangle([0, 0, W, 330], fill=(48, 56, 84))
    d.rectangle([0, 330, W, H], fill=(92, 62, 40))
    d.rectangle([0, 330, W, 342], fill=(120, 84, 56))
    centred_text(d, 14, "Marvolin", 60, (250, 220, 80), width=W)
    centred_text(d, 84, "справочник по технологиям FidoNet", 22, (210, 220, 240), bold=False, width=W)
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
    d.text((492, 308), "28.8", font=font(14, True), fill=(220, 220, 220))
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
    d.text((24, 440), "2:5020/…  ZMH  EMSI  FTS-0001", font=font(18), fill=(200, 180, 140))
    save(im, "marvolin.ill", "Marvolin")


# ---- the map of the zones ------------------------------------------------------

MAP_W, MAP_TOP, MAP_H = 960, 44, 380
LON_LEFT = -168.0          # Chukotka stays whole at the right edge
LAT_TOP, LAT_BOTTOM = 84.0, -58.0

OCEAN = (14, 30, 70)
ZONES = {
    1: ((214, 70, 60), "Северная Америка"),
    2: ((60, 110, 220), "Европа и бывший СССР"),
    3: ((50, 170, 90), "Океания"),
    4: ((235, 160, 40), "Латинская Америка"),
    5: ((150, 126, 104), "Африка"),
    6: ((140, 116, 170), "Азия"),
}
NO_ZONE = (170, 170, 170)
RUSSIA = (130, 170, 250)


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


# The border of the United States and Mexico, west to east, as (lon, lat).
US_MEXICO = [(-117.1, 32.5), (-111.0, 31.3), (-108.2, 31.3), (-106.5, 31.8), (-104.5, 29.8), (-103.0, 29.0),
             (-101.4, 29.8), (-99.5, 27.5), (-97.2, 25.9), (-96.0, 24.0)]


def is_greenland(lon, lat):
    """East of Davis Strait, Baffin Bay and Nares Strait."""
    if lat < 59.5 or lon > -10:
        return False
    west = -56.0 if lat <= 72 else -56.0 - (min(lat, 78.5) - 72) / 6.5 * 17.0 if lat <= 78.5 else -66.0
    return lon > west


def zone_of(lon, lat):
    """The zone of a point on land, by a rough outline of each zone's
    countries; 0 where no zone is shown."""
    if lon > 180:
        lon -= 360
    # Chukotka and the rest of Russia across the date line
    if lon < -168.5 and lat > 64:
        return 2
    if is_greenland(lon, lat):
        return 0
    if -170 < lon < -150 and 17 < lat < 23.5:
        return 1  # Hawaii
    if 172 < lon and 50 < lat < 55:
        return 1  # the Aleutians west of the date line
    if lon < -25:
        if lon <= -130 and lat <= 40:
            return 3  # Polynesia
        if lat < 23.5 or (lon > -79.6 and lat < 27.3):
            return 4  # Mexico's south, Central America, the Caribbean, South America
        return 1 if lat > float(np.interp(lon, *zip(*US_MEXICO))) else 4
    # Africa, with Madagascar
    if lon < 12 and lat < (36.0 if lon < -1.5 else 37.6):
        return 5
    if 12 <= lon < 34.9 and lat < (34.5 if lon < 32 else 31.6):
        return 5
    if 34.9 <= lon < 43.3 and lat < 29.5 - (lon - 34.9) * 17.0 / 8.4:
        return 5
    if 43.3 <= lon < 52 and lat < 12.0:
        return 5
    if 43.3 <= lon < 51 and -26 < lat < -11.5:
        return 5
    # part of the Middle East: Israel and Saudi Arabia
    if 34.2 < lon < 35.9 and 29.4 < lat < 33.3:
        return 2
    if 36.5 < lon < 55.5 and 17.5 < lat < 31.5 and not (lon > 51.5 and lat > 22.6) and not (lat > 29.2 and lon < 39.3):
        return 2
    # Europe
    if lon < 40 and lat > 35:
        return 2
    # the former USSR
    if 40 <= lon < 44 and lat > 36.8:
        return 2
    for west, east, south in ((44, 53, 38.5), (53, 67, 37.3), (67, 75, 37.0), (75, 80, 40.5), (80, 87, 45.0),
                              (87, 120, 50.5), (120, 127, 52.0), (127, 131, 49.0), (131, 135, 42.5),
                              (135, 180, 46.0)):
        if west <= lon < east and lat > south:
            return 2
    # Oceania: Australia, New Zealand, Melanesia, Micronesia
    if 112 <= lon and lat < -10.5:
        return 3
    if 141 <= lon and lat < 0:
        return 3
    if 132 <= lon and 0 <= lat < 22:
        return 3
    return 6


def hatch(im, mask, colour):
    """Diagonal stripes over the pixels of `mask`: a zone that is history."""
    px, mk = im.load(), mask.load()
    for y in range(im.height):
        for x in range(im.width):
            if mk[x, y] and (x + y) % 10 < 3:
                px[x, y] = colour


def zone_map():
    W, H = MAP_W, 540
    im = Image.new("RGB", (W, H), (10, 14, 30))
    d = ImageDraw.Draw(im)
    # Land: the coastlines drawn, the ocean flooded from its corners, the
    # big lakes flooded from a point inside each.
    mask = Image.new("L", (W, H), 0)
    md = ImageDraw.Draw(mask)
    md.rectangle([0, MAP_TOP, W - 1, MAP_TOP + MAP_H], fill=255)
    draw_lines(md, binned_lines(COASTS, {1}), 128, 2)
    for seed in [(2, MAP_TOP + 2), (W - 3, MAP_TOP + MAP_H - 2), (W // 2, MAP_TOP + MAP_H - 2), (5, MAP_TOP + 200)]:
        ImageDraw.floodfill(mask, seed, 0)
    draw_lines(md, binned_lines(COASTS, {2}), 128, 1)
    for lon, lat in [(50.5, 42.0), (-87.5, 47.7), (-82.5, 44.7), (-87.0, 43.5), (108.0, 53.5)]:
        ImageDraw.floodfill(mask, tuple(int(v) for v in to_xy(lon, lat)), 0)
    # Russia: inside its borders and coasts, flooded from Moscow and from
    # the far east across the Urals.
    countries = mask.copy()
    cd = ImageDraw.Draw(countries)
    draw_lines(cd, binned_lines(BORDERS, {1}), 0, 1)
    russia = Image.new("L", (W, H), 0)
    for lon, lat in [(37.6, 55.8), (100.0, 65.0), (135.0, 62.0)]:
        x, y = (int(v) for v in to_xy(lon, lat))
        ImageDraw.floodfill(countries, (x, y), 60)
    russia = countries.point(lambda v: 255 if v == 60 else 0)

    land = mask.load()
    ru = russia.load()
    px = im.load()
    historic = Image.new("L", (W, H), 0)
    hp = historic.load()
    for y in range(MAP_TOP, MAP_TOP + MAP_H + 1):
        lat = LAT_TOP - (y - MAP_TOP) / MAP_H * (LAT_TOP - LAT_BOTTOM)
        for x in range(W):
            if not land[x, y]:
                px[x, y] = OCEAN
                continue
            lon = LON_LEFT + x / W * 360.0
            z = zone_of(lon, lat)
            if ru[x, y]:
                px[x, y] = RUSSIA
            else:
                px[x, y] = ZONES[z][0] if z else NO_ZONE
            if z in (5, 6):
                hp[x, y] = 255
    hatch(im, historic, (90, 80, 80))

    d.text((16, 8), "Зоны FidoNet", font=font(26, True), fill=(250, 220, 80))
    d.text((250, 16), "зоны 5 и 6 - исторические (штриховка)", font=font(15), fill=(200, 200, 210))
    # the zones' numbers on the map
    for z, (lon, lat) in {1: (-100, 50), 2: (15, 52), 3: (134, -25), 4: (-60, -12), 5: (22, 5), 6: (100, 30)}.items():
        x, y = to_xy(lon, lat)
        # large enough to read in character cells too
        d.ellipse([x - 36, y - 36, x + 36, y + 36], fill=(255, 255, 255), outline=(0, 0, 0), width=2)
        f = font(64, True)
        w = d.textlength(str(z), font=f)
        d.text((x - w / 2, y - 38), str(z), font=f, fill=(0, 0, 0))
    x, y = to_xy(90, 63)
    d.rounded_rectangle([x - 56, y - 22, x + 56, y + 22], radius=6, fill=(255, 255, 255), outline=(0, 0, 0))
    d.text((x - 48, y - 19), "R50", font=font(34, True), fill=(20, 40, 140))
    mx, my = to_xy(37.6, 55.8)
    d.ellipse([mx - 4, my - 4, mx + 4, my + 4], fill=(255, 255, 0), outline=(0, 0, 0))
    # the legend
    top = MAP_TOP + MAP_H + 10
    f = font(17)
    for i, z in enumerate(sorted(ZONES)):
        colour, name = ZONES[z]
        x, y = 16 + (i % 3) * 316, top + (i // 3) * 30
        d.rectangle([x, y + 2, x + 22, y + 20], fill=colour, outline=(255, 255, 255))
        if z in (5, 6):
            swatch = Image.new("L", (W, H), 0)
            ImageDraw.Draw(swatch).rectangle([x + 1, y + 3, x + 21, y + 19], fill=255)
            hatch(im, swatch, (90, 80, 80))
            name += " (историческая)"
        d.text((x + 30, y), f"{z}  {name}", font=f, fill=(235, 235, 235))
    y = top + 62
    d.rectangle([16, y + 2, 38, y + 20], fill=RUSSIA, outline=(255, 255, 255))
    d.text((46, y), "R50  регион 50: Россия (зона 2)", font=f, fill=(235, 235, 235))
    d.text((W - 330, y + 2), "береговая линия: GSHHG 2.3.7 (LGPL)", font=font(13), fill=(150, 150, 170))
    save(im, "marvolin.nbr", "Карта узлов FidoNet")


if __name__ == "__main__":
    which = sys.argv[1:] or ["emb", "ill", "nbr"]
    for name in which:
        {"emb": emblem, "ill": startup, "nbr": zone_map}[name]()
