#!/usr/bin/env python3
# Draws the generated families of our artwork: the file-type pages, the coin badges and
# the main-button pairs, so that each family keeps one geometry and one palette.
# Run it from anywhere after changing a family; it rewrites the SVG files under
# resources/images/svg/ that it owns (files/, crypto/, buttons/) and nothing else.
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SVG = os.path.join(os.path.dirname(HERE), "svg")
FONT = "DejaVu Sans"


def write(rel, text):
    path = os.path.join(SVG, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


# ---------------------------------------------------------------- file-type pages
# A page with a folded corner, a pictogram in the kind's colour and a colour band
# with the label. The page stays light with a mid-grey outline, so it reads on light
# and dark lists alike.
ARCHIVE, PACKAGE, EXEC, AUDIO, VIDEO, IMAGE = "#E0A526", "#7E57C2", "#455A64", "#D81B60", "#E53935", "#2E9D5B"
DOC, SHEET, SLIDES, PDF, TEXT, CODE, DATA = "#1E70D6", "#1E8E3E", "#E8590C", "#C62828", "#607D8B", "#3949AB", "#00897B"

PICTO = {
    "lines": '<path d="M20 16h24M20 22h24M20 28h16" stroke="{c}" stroke-width="3" stroke-linecap="round" fill="none"/>',
    "mountain": '<circle cx="38" cy="15" r="4" fill="{c}"/><path d="M17 31l9-11 6 7 4-4 8 8z" fill="{c}"/>',
    "note": '<path d="M28 12v13.5a4.5 4.5 0 1 0 3 4.2V17l9-2.5v8a4.5 4.5 0 1 0 3 4.2V9z" fill="{c}"/>',
    "play": '<circle cx="32" cy="21" r="11" fill="{c}"/><path d="M29 15.5v11l9-5.5z" fill="#FFFFFF"/>',
    "zipper": '<path d="M30 6h4v4h-4zM26 10h4v4h-4zM30 14h4v4h-4zM26 18h4v4h-4zM30 22h4v4h-4z" fill="{c}"/><rect x="26" y="26" width="8" height="7" rx="1.5" fill="{c}"/>',
    "code": '<path d="M24 15l-6 6 6 6M40 15l6 6-6 6M35 12l-6 18" stroke="{c}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round" fill="none"/>',
    "gear": '<circle cx="32" cy="21" r="8" fill="none" stroke="{c}" stroke-width="5" stroke-dasharray="3.2 3.08"/><circle cx="32" cy="21" r="6" fill="none" stroke="{c}" stroke-width="3"/>',
    "box": '<path d="M32 10l11 5v12l-11 5-11-5V15z" fill="{c}"/><path d="M21 15l11 5 11-5M32 20v12" stroke="#FFFFFF" stroke-width="1.6" fill="none" stroke-linejoin="round"/>',
    "disc": '<circle cx="32" cy="21" r="11" fill="{c}"/><circle cx="32" cy="21" r="3" fill="#FFFFFF"/>',
    "terminal": '<rect x="19" y="11" width="26" height="20" rx="3" fill="{c}"/><path d="M23 17l4 3-4 3M29 25h7" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" fill="none"/>',
    "grid": '<path d="M19 12h26v19H19zM19 18.5h26M19 25h26M28 12v19" stroke="{c}" stroke-width="2.4" fill="none"/>',
    "slides": '<rect x="19" y="12" width="26" height="18" rx="2" fill="none" stroke="{c}" stroke-width="2.6"/><path d="M32 21v-6a6 6 0 1 1-6 6z" fill="{c}"/>',
    "magnet": '<path d="M32 10v14M26 19l6 6 6-6M22 30h20" stroke="{c}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round" fill="none"/>',
    "braces": '<path d="M25 12c-3 0-4 1-4 4v3c0 1.5-1 2-2.5 2 1.5 0 2.5.5 2.5 2v3c0 3 1 4 4 4M39 12c3 0 4 1 4 4v3c0 1.5 1 2 2.5 2-1.5 0-2.5.5-2.5 2v3c0 3-1 4-4 4" stroke="{c}" stroke-width="2.6" fill="none" stroke-linecap="round"/>',
    "book": '<path d="M20 12h10a3 3 0 0 1 3 3v16a3 3 0 0 0-3-3H20zM44 12H36a3 3 0 0 0-3 3v16a3 3 0 0 1 3-3h8z" fill="{c}"/>',
    "": "",
}

# name: (label, colour, pictogram)
FILES = {
    "7z": ("7Z", ARCHIVE, "zipper"), "apk": ("APK", PACKAGE, "box"), "app": ("APP", EXEC, "gear"),
    "arch": ("ARC", ARCHIVE, "zipper"), "audio": ("AUDIO", AUDIO, "note"), "avi": ("AVI", VIDEO, "play"),
    "bin": ("BIN", EXEC, "gear"), "bmp": ("BMP", IMAGE, "mountain"), "bz": ("BZ", ARCHIVE, "zipper"),
    "cab": ("CAB", ARCHIVE, "zipper"), "csv": ("CSV", SHEET, "grid"), "deb": ("DEB", PACKAGE, "box"),
    "djvu": ("DJVU", "#8D6E63", "book"), "dmg": ("DMG", PACKAGE, "disc"), "doc": ("DOC", DOC, "lines"),
    "excel": ("XLS", SHEET, "grid"), "exe": ("EXE", EXEC, "gear"), "gif": ("GIF", IMAGE, "mountain"),
    "gz": ("GZ", ARCHIVE, "zipper"), "ico": ("ICO", IMAGE, "mountain"), "image": ("IMG", IMAGE, "mountain"),
    "iso": ("ISO", PACKAGE, "disc"), "jar": ("JAR", ARCHIVE, "box"), "jpeg": ("JPEG", IMAGE, "mountain"),
    "json": ("JSON", DATA, "braces"), "log": ("LOG", TEXT, "lines"), "m4v": ("M4V", VIDEO, "play"),
    "mkv": ("MKV", VIDEO, "play"), "mov": ("MOV", VIDEO, "play"), "mp3": ("MP3", AUDIO, "note"),
    "mp4": ("MP4", VIDEO, "play"), "mpg": ("MPG", VIDEO, "play"), "msi": ("MSI", PACKAGE, "box"),
    "none": ("", "#90A4AE", ""), "pdf": ("PDF", PDF, "lines"), "pkg": ("PKG", PACKAGE, "box"),
    "png": ("PNG", IMAGE, "mountain"), "ppt": ("PPT", SLIDES, "slides"), "rar": ("RAR", ARCHIVE, "zipper"),
    "rpm": ("RPM", PACKAGE, "box"), "run": ("RUN", EXEC, "terminal"), "sh": ("SH", EXEC, "terminal"),
    "src": ("SRC", CODE, "code"), "svg": ("SVG", IMAGE, "mountain"), "tar": ("TAR", ARCHIVE, "zipper"),
    "text": ("TXT", TEXT, "lines"), "tiff": ("TIFF", IMAGE, "mountain"), "torrent": ("TOR", "#689F38", "magnet"),
    "txt": ("TXT", TEXT, "lines"), "video": ("VIDEO", VIDEO, "play"), "wav": ("WAV", AUDIO, "note"),
    "wma": ("WMA", AUDIO, "note"), "xml": ("XML", DATA, "code"), "zip": ("ZIP", ARCHIVE, "zipper"),
}


def label_size(text):
    return {1: 14, 2: 14, 3: 13, 4: 10.5}.get(len(text), 8.6)


def file_svg(label, colour, picto):
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">',
        '<path d="M14 3h25l13 13v42a3 3 0 0 1-3 3H14a3 3 0 0 1-3-3V6a3 3 0 0 1 3-3z" fill="#FAFBFC" stroke="#8C96A3" stroke-width="2"/>',
        '<path d="M39 3v10a3 3 0 0 0 3 3h10" fill="#E3E7EC" stroke="#8C96A3" stroke-width="2" stroke-linejoin="round"/>',
    ]
    if picto:
        parts.append(PICTO[picto].format(c=colour))
    if label:
        parts.append(f'<rect x="6" y="37" width="44" height="18" rx="3" fill="{colour}"/>')
        parts.append(
            f'<text x="28" y="{46 + label_size(label) * 0.36:.1f}" font-family="{FONT}" font-weight="bold" '
            f'font-size="{label_size(label)}" fill="#FFFFFF" text-anchor="middle">{label}</text>')
    parts.append("</svg>\n")
    return "\n".join(parts)


# The link badge is painted over another file icon at the same size, so everything but
# the badge in the lower left corner stays transparent.
LINK_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<rect x="2" y="38" width="24" height="24" rx="5" fill="#FFFFFF" stroke="#5F6B78" stroke-width="2"/>
<path d="M9 55v-4a7 7 0 0 1 7-7h3" stroke="#1E70D6" stroke-width="3" fill="none" stroke-linecap="round"/>
<path d="M17 40l5 4-5 4z" fill="#1E70D6" stroke="#1E70D6" stroke-width="2" stroke-linejoin="round"/>
</svg>
"""

# ---------------------------------------------------------------- coin badges
# Generic badges: a coloured disc with the ticker in letters. No coin's own mark.
COINS = ["BTC", "ETH", "XRP", "USDT", "TON", "ETC", "SOL", "ADA", "DASH", "XLM", "ZEC", "TRX", "LUNC",
         "LTC", "BNB", "ATOM", "WAVES", "EGLD", "QTUM", "DGB", "FIL", "HT", "KCS", "KSM", "TWT", "MATIC",
         "ALGO", "AVAX", "DOGE", "ONE", "XNO", "NEAR", "ONG", "ONT", "DOT", "XTZ", "VET", "ZIL"]
BADGE_COLOURS = ["#1E70D6", "#2E9D5B", "#E0A526", "#7E57C2", "#E8590C", "#00897B", "#C62828", "#3949AB",
                 "#689F38", "#D81B60", "#455A64", "#8D6E63", "#0288D1"]


def coin_svg(symbol, colour):
    size = {2: 36, 3: 30, 4: 23, 5: 18.5}[len(symbol)]
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
        f'<circle cx="50" cy="50" r="47" fill="{colour}"/>\n'
        '<circle cx="50" cy="50" r="40" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="2.5"/>\n'
        f'<text x="50" y="{50 + size * 0.36:.1f}" font-family="{FONT}" font-weight="bold" font-size="{size}" '
        f'fill="#FFFFFF" text-anchor="middle">{symbol}</text>\n'
        '</svg>\n')


# ---------------------------------------------------------------- main buttons
# Each command has a coloured form (shown under the mouse) and a grey one ("_ne", shown
# otherwise); the mid grey reads on light and dark button rows.
GREY = "#8A939E"
BUTTONS = {
    # new: an empty container with a spark
    "new": ("#1E70D6",
            '<path d="M10 20l14-7 14 7v16l-14 7-14-7z" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M10 20l14 7 14-7M24 27v16" stroke="{c}" stroke-width="3" fill="none" stroke-linejoin="round"/>'
            '<path d="M39 3v10M34 8h10" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'),
    # add: a page with a plus
    "add": ("#2E9D5B",
            '<path d="M10 4h17l10 10v30H10z" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M27 4v10h10" stroke="{c}" stroke-width="3" fill="none" stroke-linejoin="round"/>'
            '<circle cx="36" cy="36" r="9" fill="{c}"/><path d="M36 31v10M31 36h10" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'),
    # addFold: a folder with a plus
    "addFold": ("#E0A526",
                '<path d="M4 12a3 3 0 0 1 3-3h11l4 5h19a3 3 0 0 1 3 3v21a3 3 0 0 1-3 3H7a3 3 0 0 1-3-3z" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3" stroke-linejoin="round"/>'
                '<circle cx="36" cy="36" r="9" fill="{c}"/><path d="M36 31v10M31 36h10" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'),
    # delete: a bin
    "delete": ("#E53935",
               '<path d="M8 12h32M19 12V7h10v5" stroke="{c}" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
               '<path d="M12 12l2 30a3 3 0 0 0 3 3h14a3 3 0 0 0 3-3l2-30z" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3" stroke-linejoin="round"/>'
               '<path d="M20 19v19M28 19v19" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'),
    # save: a diskette
    "save": ("#3949AB",
             '<path d="M7 7h27l7 7v27H7z" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3" stroke-linejoin="round"/>'
             '<path d="M14 7v10h16V7" stroke="{c}" stroke-width="3" fill="none" stroke-linejoin="round"/>'
             '<rect x="13" y="26" width="22" height="15" fill="{c}"/>'),
    # create: files going down into a box
    "create": ("#8E24AA",
               '<path d="M6 26h36v15a3 3 0 0 1-3 3H9a3 3 0 0 1-3-3z" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3" stroke-linejoin="round"/>'
               '<path d="M18 32h12" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'
               '<path d="M24 3v17M17 13l7 7 7-7" stroke="{c}" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'),
    # extract: files coming up out of a box
    "extract": ("#00897B",
                '<path d="M6 26h36v15a3 3 0 0 1-3 3H9a3 3 0 0 1-3-3z" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3" stroke-linejoin="round"/>'
                '<path d="M18 32h12" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'
                '<path d="M24 21V4M17 11l7-7 7 7" stroke="{c}" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'),
    # search: a magnifier
    "search": ("#0288D1",
               '<circle cx="20" cy="20" r="13" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3.5"/>'
               '<path d="M30 30l13 13" stroke="{c}" stroke-width="5" stroke-linecap="round"/>'),
    # info: an i in a circle
    "info": ("#1976D2",
             '<circle cx="24" cy="24" r="19" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3"/>'
             '<circle cx="24" cy="14.5" r="2.8" fill="{c}"/><path d="M24 21v14" stroke="{c}" stroke-width="4" stroke-linecap="round"/>'),
    # donate: a heart
    "donate": ("#D81B60",
               '<path d="M24 42S5 30 5 17a9.5 9.5 0 0 1 19-3 9.5 9.5 0 0 1 19 3c0 13-19 25-19 25z" fill="{c}" fill-opacity="0.18" stroke="{c}" stroke-width="3" stroke-linejoin="round"/>'
               '<path d="M24 20v12M18 26h12" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'),
}


def button_svg(body, colour):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">\n'
            + body.format(c=colour) + "\n</svg>\n")


def main():
    for name, (label, colour, picto) in FILES.items():
        write(f"files/{name}.svg", file_svg(label, colour, picto))
    write("files/link.svg", LINK_SVG)
    for i, symbol in enumerate(COINS):
        write(f"crypto/{symbol.lower()}.svg", coin_svg(symbol, BADGE_COLOURS[i % len(BADGE_COLOURS)]))
    for name, (colour, body) in BUTTONS.items():
        write(f"buttons/{name}.svg", button_svg(body, colour))
        write(f"buttons/{name}_ne.svg", button_svg(body, GREY))


if __name__ == "__main__":
    main()
