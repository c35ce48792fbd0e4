#!/usr/bin/env python3
"""A type-2 packet built from the reference's byte tables, and the *.MSG
files a tosser stores, read back with the reference's stored-message layout.

  packet.py write PACKET        a netmail and two echomail letters from
                                2:5020/9999 to its point 2:5020/9999.1
  packet.py check NET_DIR ECHO_DIR NEW_AREA_DIR
                                the tossed messages have the fields sent
"""
import glob
import os
import struct
import sys

BOSS = (2, 5020, 9999, 0)
POINT = (2, 5020, 9999, 1)
DATE = b"04 Jan 27  05:11:09"  # the FTS-0001 form: two spaces before the time
NETMAIL = {
    "from": "Sergey Sidorov", "to": "Ivan Petrov", "subject": "Добро пожаловать",
    "text": "\x01INTL 2:5020/9999 2:5020/9999\r\x01TOPT 1\r\x01MSGID: 2:5020/9999 6a1b2c3d\r"
            "\x01CHRS: CP866 2\rПривет, Иван! Твой адрес - 2:5020/9999.1.\r",
}


def echo_letter(tag, msgid, subject, line):
    return {
        "from": "Sergey Sidorov", "to": "All", "subject": subject,
        "text": f"AREA:{tag}\r\x01MSGID: 2:5020/9999 {msgid}\r\x01CHRS: CP866 2\r{line}\r--- \r"
                " * Origin: Станция Сергея, Москва (2:5020/9999)\r"
                "SEEN-BY: 5020/9999\r\x01PATH: 5020/9999\r",
    }


# One for an area the tosser knows, one for an area it creates from its DEFAULT.
ECHOMAIL = echo_letter("RU.GOLDED", "6a1b2c3e", "Проверка связи", "Проверка: эхопочта из пакета по таблицам.")
NEW_AREA = echo_letter("SU.FIDOTECH", "6a1b2c3f", "Новая эха", "Эха, которой у пойнта ещё нет.")
PRIVATE = 0x0001


def cp866(text):
    return text.encode("cp866")


def header():
    # The 58 bytes of the type-2 header (FTS-0001) with the 2+ fields of
    # FSC-0048 that carry the points; all words little-endian.
    zone, net, node, _ = BOSS
    dzone, dnet, dnode, dpoint = POINT
    h = struct.pack("<12H", node, dnode, 2027, 0, 4, 5, 11, 9, 0, 2, net, dnet)  # month 0 is January
    h += bytes([0xFF, 0])                 # 18h prodCode low byte, 19h serialNo
    h += b"\0" * 8                        # 1Ah packet password, none
    h += struct.pack("<2H", zone, dzone)  # 22h, 24h
    h += struct.pack("<HH", 0, 0x0100)    # 26h AuxNet, 28h CWValidate: CapWord byte-swapped
    h += bytes([0x13, 0])                 # 2Ah prodCodeHi, 2Bh revMinor
    h += struct.pack("<5H", 0x0001, zone, dzone, 0, dpoint)  # 2Ch CapWord, zones again, points
    h += b"\0" * 4                        # 36h prodData
    assert len(h) == 58
    return h


def packed(message):
    # 0002h, nodes, nets, attribute, cost, the 20-byte date, then the
    # NUL-ended strings: to before from, unlike the stored header.
    _, net, node, _ = BOSS
    _, dnet, dnode, _ = POINT
    m = struct.pack("<7H", 2, node, dnode, net, dnet, PRIVATE if "INTL" in message["text"] else 0, 0)
    m += DATE + b"\0"
    for field in ("to", "from", "subject", "text"):
        m += cp866(message[field]) + b"\0"
    return m


def write(path):
    with open(path, "wb") as f:
        f.write(header() + packed(NETMAIL) + packed(ECHOMAIL) + packed(NEW_AREA) + b"\0\0")


def stored(path):
    # The stored message of the *.MSG base: 190 bytes of header, then the text.
    data = open(path, "rb").read()
    text = lambda a, b: data[a:b].split(b"\0")[0]
    words = struct.unpack("<13H", data[164:190])
    return {
        "from": text(0, 36), "to": text(36, 72), "subject": text(72, 144), "date": text(144, 164),
        "destNode": words[1], "origNode": words[2], "origNet": words[4], "destNet": words[5],
        "destZone": words[6], "origZone": words[7], "destPoint": words[8], "origPoint": words[9],
        "attribute": words[11], "text": data[190:].split(b"\0")[0],
    }


def messages(directory):
    # 1.MSG may be the high-water mark of an echo area; the letters follow it.
    found = [stored(p) for p in sorted(glob.glob(os.path.join(directory, "*.[Mm][Ss][Gg]")))]
    return [m for m in found if m["subject"]]


def check(sent, directory, echo):
    found = [m for m in messages(directory) if m["subject"] == cp866(sent["subject"])]
    if len(found) != 1:
        sys.exit(f"FAIL: {directory} holds {len(found)} letters titled as the one sent")
    m = found[0]
    want = {"from": cp866(sent["from"]), "to": cp866(sent["to"]), "date": DATE}
    if not echo:
        # A netmail letter keeps its addresses; an echo letter's author is
        # named by its Origin line.
        want.update({"origZone": BOSS[0], "origNet": BOSS[1], "origNode": BOSS[2], "origPoint": BOSS[3],
                     "destZone": POINT[0], "destNet": POINT[1], "destNode": POINT[2], "destPoint": POINT[3]})
    for field, value in want.items():
        if m[field] != value:
            sys.exit(f"FAIL: {field} of the tossed letter is {m[field]!r}, sent {value!r}")
    # The tosser drops the AREA line and, by default, the SEEN-BY lines.
    body = [line for line in sent["text"].split("\r") if line and not line.startswith(("AREA:", "SEEN-BY:"))]
    for line in body:
        if cp866(line) not in m["text"]:
            sys.exit(f"FAIL: the tossed letter lost the line {line!r}")
    if echo and m["text"].startswith(b"AREA:"):
        sys.exit("FAIL: the AREA line was stored with the echo letter")
    if not echo and not m["attribute"] & PRIVATE:
        sys.exit("FAIL: the netmail letter lost its Private attribute")


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2])
    else:
        check(NETMAIL, sys.argv[2], echo=False)
        check(ECHOMAIL, sys.argv[3], echo=True)
        check(NEW_AREA, sys.argv[4], echo=True)
        print("PASS: the netmail and both echomail letters arrived whole")
