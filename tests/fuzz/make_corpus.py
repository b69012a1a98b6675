#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets under tests/fuzz/corpus/ from
the built-in master data and the game-import fixtures. Run it from any
directory; it replaces the corpora it writes."""
import os
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(HERE, "corpus")


def write_seeds(target, seeds):
    folder = os.path.join(CORPUS, target)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def master_data_lines():
    with open(os.path.join(ROOT, "resources", "masterdata.csv"), "rb") as f:
        return f.read().split(b"\r\n")[:162]


def crlf(lines):
    return b"".join(line + b"\r\n" for line in lines)


def master_data_seeds(lines):
    bad_price = lines[:]
    bad_price[5] = bad_price[5].replace(b",270,", b",27x0,", 1)
    return {
        "built-in": crlf(lines),
        "lf-no-last-end": b"\n".join(lines),
        "header-and-two-rows": crlf(lines[:3]),
        "one-row-missing": crlf(lines[:161]),
        "bad-price": crlf(bad_price),
        "empty": b"",
    }


def commodity_nicknames(lines):
    """The built-in commodities as the game names them ("h_fuel")."""
    return [c.rsplit(b" (", 1)[0].lower().replace(b" ", b"_") for c in lines[0].split(b",")[5:81:2]]


def goods_text(captions, line_count=615, first_line=b"[Good]"):
    lines = [b"; filler"] * line_count
    lines[0] = first_line
    for i, caption in enumerate(captions):
        name, price = caption[:-1].rsplit(b" (", 1)
        at = 55 + 15 * i
        if at + 4 < line_count:
            lines[at] = b"nickname = commodity_" + name.lower().replace(b" ", b"_")
            lines[at + 4] = b"price = " + price
    return crlf(lines)


def goods_seeds(lines):
    captions = lines[0].split(b",")[5:81:2]
    return {
        "built-in-goods": goods_text(captions),
        "short": goods_text(captions, 200),
        "compressed": b"BINI" + bytes(range(64)),
    }


def mapped_base_nicknames(lines):
    """The game's base nicknames that the import maps to a built-in location."""
    with open(os.path.join(ROOT, "gameimport", "BaseNameTable.cpp"), "rb") as f:
        table = re.findall(rb'\{"(\w+)", "([^"]*)"\}', f.read())
    locations = {line.split(b",")[0] for line in lines[1:]}
    return [key for key, name in table if name in locations]


def many_bases_market(lines):
    """A market file as the game has it, one "[BaseGood]" block of six goods
    for every sixth mapped base: about 10 KB."""
    goods = commodity_nicknames(lines)
    text = []
    for b, base in enumerate(mapped_base_nicknames(lines)[::6]):
        text += [b"[BaseGood]", b"base = " + base]
        for g in range(6):
            sells = (b + g) % 3 == 0
            factor = 0.5 + ((b * 6 + g) * 37 % 150) / 100
            text.append(b"MarketGood = commodity_%s, 0, -1, %d, %d, 0, %.2f"
                        % (goods[(b * 7 + g * 5) % len(goods)], 150 if sells else 0, 500 + 10 * g, factor))
        text.append(b"")
    return crlf(text)


def market_seeds(lines):
    folder = os.path.join(ROOT, "tests", "fixtures", "gameimport")
    seeds = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            seeds[name] = f.read()
    seeds["compressed"] = b"BINI\x01\x00\x00\x00"
    seeds["many-bases"] = many_bases_market(lines)
    return seeds


def ini_text(sections):
    """Sections of (key, value) pairs as the program writes its settings file:
    CR LF line ends, a blank line before every section but the first."""
    return b"\r\n".join(b"[%s]\r\n" % name + crlf(b"%s=%s" % pair for pair in pairs)
                       for name, pairs in sections)


def placement(left, top, width, height, visible):
    return [(b"FormVersion", b"0"), (b"Flags", b"0"), (b"ShowCmd", b"1"), (b"PixelsPerInch", b"96"),
            (b"MinMaxPos", b"-1,-1,-1,-1"), (b"NormPos", b"%d,%d,%d,%d" % (left, top, left + width, top + height)),
            (b"Visible", visible)]


def written_settings(lines):
    """The settings file after a run that showed every window and stored the
    faction marks: "Reputations" one mark per faction, "LongReps" the mark of
    each location's owner."""
    owners = [line.split(b",")[1] for line in lines[1:]]
    factions = sorted(set(owners), key=bytes.lower)
    marks = {faction: b"0" if i % 3 == 2 else b"1" for i, faction in enumerate(factions)}
    main = placement(120, 80, 592, 285, b"0") + [
        (b"Cargo_Value", b"2750"), (b"Money_Value", b"125000"),
        (b"StartSingle_Checked", b"True"), (b"StartSystem_Checked", b"False"),
        (b"StartTerritory_Checked", b"False"), (b"StartAnywhere_Checked", b"False"),
        (b"DestSingle_Checked", b"False"), (b"DestSystem_Checked", b"False"),
        (b"DestTerritory_Checked", b"True"), (b"DestAnywhere_Checked", b"False"),
        (b"JvComboBox1_ItemIndex", b"124"), (b"JvComboBox2_ItemIndex", b"-1"),
        (b"Reputations", b"".join(marks[f] for f in factions)),
        (b"LongReps", b"".join(marks[o] for o in owners))]
    return ini_text([
        (b"Settings", main),
        (b"Miscellaneous", placement(740, 80, 314, 175, b"1")),
        (b"Commodity", placement(740, 290, 314, 175, b"0")),
        (b"Location", placement(740, 500, 314, 175, b"1")),
        (b"Edit", placement(400, 420, 291, 197, b"1")),
        (b"Reputation", placement(60, 420, 303, 175, b"1")),
    ])


def settings_seeds(lines):
    full = (b"[Settings]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\n"
            b"MinMaxPos=-1,-1,-1,-1\r\nNormPos=100,100,692,385\r\nVisible=1\r\nCargo_Value=50\r\n"
            b"Money_Value=5000\r\nStartSingle_Checked=False\r\nStartSystem_Checked=True\r\n"
            b"StartTerritory_Checked=False\r\nStartAnywhere_Checked=False\r\nDestSingle_Checked=False\r\n"
            b"DestSystem_Checked=False\r\nDestTerritory_Checked=True\r\nDestAnywhere_Checked=False\r\n"
            b"JvComboBox1_ItemIndex=3\r\nJvComboBox2_ItemIndex=2\r\nReputations=1101\r\nLongReps=0110\r\n")
    return {
        "full": full,
        "with-windows": full + b"[Reputation]\r\nPixelsPerInch=96\r\nNormPos=0,0,300,200\r\n",
        "anywhere-maximized": (b"[settings]\nshowcmd=3\npixelsperinch=96\nnormpos=0,0,592,285\n"
                               b"startsingle_checked=False\nstartanywhere_checked=True\n"
                               b"destsingle_checked=False\ndestanywhere_checked=True\n"),
        "bad-values": (b"; hand edited\r\n[Settings]\r\nMoney_Value=$7FFFFFFF\r\nCargo_Value=-5\r\n"
                       b"JvComboBox1_ItemIndex=500\r\nNormPos=1,2,3\r\nno equals sign\r\n"),
        "empty": b"",
        "as-written": written_settings(lines),
    }


def conversion_seeds():
    texts = [b"0", b"-2147483648", b"2147483647", b"2147483648", b"$FFFFFFFF", b"0x1F", b"x10",
             b"  +12", b"12 ", b"1.5", b"1,5", b" -3.25e+10 ", b"1e400", b"1e-400", b"abc", b""]
    return {"number-%02d" % i: t for i, t in enumerate(texts)}


def main():
    lines = master_data_lines()
    write_seeds("master_data", master_data_seeds(lines))
    write_seeds("goods_file", goods_seeds(lines))
    write_seeds("market_file", market_seeds(lines))
    write_seeds("settings", settings_seeds(lines))
    write_seeds("conversions", conversion_seeds())


if __name__ == "__main__":
    main()
