#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets under tests/fuzz/corpus/ from
the built-in master data and the game-import fixtures. Run it from any
directory; it replaces the corpora it writes."""
import os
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


def market_seeds():
    folder = os.path.join(ROOT, "tests", "fixtures", "gameimport")
    seeds = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            seeds[name] = f.read()
    seeds["compressed"] = b"BINI\x01\x00\x00\x00"
    return seeds


def settings_seeds():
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
    }


def conversion_seeds():
    texts = [b"0", b"-2147483648", b"2147483647", b"2147483648", b"$FFFFFFFF", b"0x1F", b"x10",
             b"  +12", b"12 ", b"1.5", b"1,5", b" -3.25e+10 ", b"1e400", b"1e-400", b"abc", b""]
    return {"number-%02d" % i: t for i, t in enumerate(texts)}


def main():
    lines = master_data_lines()
    write_seeds("master_data", master_data_seeds(lines))
    write_seeds("goods_file", goods_seeds(lines))
    write_seeds("market_file", market_seeds())
    write_seeds("settings", settings_seeds())
    write_seeds("conversions", conversion_seeds())


if __name__ == "__main__":
    main()
