#!/usr/bin/env python3
"""Writes the harnesses' seed corpus (fuzz/corpus/<harness>/): shipped tables and the damaged inputs the
profile must survive. Run from the repository root after changing the cases; the files are committed."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "fuzz" / "corpus"
MASK = 0x5E3A9C17


def masked(value):
    v = (value ^ MASK) & 0xFFFFFFFF
    return str(v - (1 << 32) if v >= 1 << 31 else v)


def deep(levels):
    return "[" * levels + "]" * levels


def save(**changes):
    record = {
        "GV": "release", "mPlayerHealth": masked(1234), "mPlayerEnergy": masked(7),
        "mPlayerOffLineTime": 639_000_000_000_000_000, "mPlayerOffRemainTime": 0,
        "mPlayerPassLvMax": "10002",
        "mPlayerPassInfoSave": [{"PassLvID": 10001, "PassLvStar": 3}, {"PassLvID": 10002, "PassLvStar": 1}],
        "mPlayerSaveLevelInfo": None, "mGameLanguage": 10, "IsExistContinueLv": False,
        "PlayerRCT": 1, "PlayerOffRemainRCT": 0, "PlayerLogicCountSum": '{"mode_select":4}',
    }
    record.update(changes)
    return json.dumps(record, separators=(",", ":"))


BACKUP = "\n".join([masked(7), masked(1234), "10002", "1", "10001,3,10002,1", "release"])
NO_BACKUP = "\n".join(["-"] * 6)


def write(harness, name, *parts):
    folder = OUT / harness
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(b"\0".join(p.encode() for p in parts))


def profile():
    p = "fuzz_profile"
    write(p, "whole-save", save(), NO_BACKUP, "{}")
    write(p, "whole-save-and-backup", save(), BACKUP, "{}")
    for name, text in [("empty", ""), ("blank", " \n"), ("null", "null"), ("broken", '{"GV":"rel')]:
        write(p, f"{name}-save-with-backup", text, BACKUP, "{}")
        write(p, f"{name}-save-no-backup", text, NO_BACKUP, "{}")
    write(p, "deep-save-member", save(mPlayerSaveLevelInfo=None).replace('"mPlayerSaveLevelInfo":null',
          '"mPlayerSaveLevelInfo":' + deep(100000)), BACKUP, "{}")
    write(p, "deep-counters", save(PlayerLogicCountSum=deep(200)), BACKUP, "{}")
    write(p, "deep-preference", save(), BACKUP, '{"fgc1":' + deep(100000) + "}")
    write(p, "highest-level-int-max", save(mPlayerPassLvMax="2147483647"), BACKUP, "{}")
    write(p, "negative-energy", save(mPlayerEnergy=masked(-5)), BACKUP, "{}")
    write(p, "coins-int-min", save(mPlayerHealth=masked(-2147483648)), BACKUP, "{}")
    write(p, "passes-of-no-level", save(mPlayerPassInfoSave=[{"PassLvID": i, "PassLvStar": 2}
                                                            for i in (-1, 0, 99999, 10003)]), BACKUP, "{}")
    write(p, "backup-duplicate-passes", "", "\n".join([masked(7), masked(1234), "10002", "1",
                                                         "10001,1,10001,3,10002,2,10002,1", "release"]), "{}")
    write(p, "backup-out-of-range", "", "\n".join([masked(-1), masked(-2147483648), "2147483647",
                                                     "-3", "-1,2,0,1,99999,3", "release"]), "{}")
    write(p, "preference-file", "", "-\n-\n-\n-\n-\n-",
          json.dumps({"fgc1": masked(3), "fgc2": masked(50), "fgc3": 10004, "fgc4": 0,
                      "fgc5": "10001,2", "fgc6": "release", "setting_bgm": 1}))


def levels():
    p = "fuzz_levels"
    layouts = (ROOT / "content" / "data" / "level.json").read_text()
    rules = (ROOT / "content" / "data" / "Levelinfo.json").read_text()
    write(p, "shipped", layouts, rules)
    write(p, "empty", "", "")
    write(p, "layout-without-id", json.dumps([{"balls": [], "CueRound": 1}, {"id": 10001, "balls": []}]), "{}")
    write(p, "ball-without-position", json.dumps([{"id": 10001, "balls": [{"ballType": 0, "ballId": 0},
                                                                           {"ballType": 2, "ballId": 8,
                                                                            "posX": 1, "posZ": 2}]}]), "{}")
    write(p, "ball-beyond-float-range", json.dumps([{"id": 10001, "balls": [{"ballType": 0, "ballId": 0,
                                                                             "posX": 1e39, "posZ": 0}]}]), "{}")
    write(p, "deep-layout", "[" + json.dumps({"id": 10001}) + "," + deep(100000) + "]", deep(100000))
    write(p, "deep-rule", "[]", '{"Levelinfo":[' + deep(5000) + "]}")


def words():
    p = "fuzz_words"
    data = ROOT / "content" / "data"
    global_table = (data / "Globaldata.json").read_text()
    tables = [(data / "words" / f"{10001 + i}.json").read_text() for i in range(4)]
    write(p, "shipped", global_table, *tables)
    write(p, "deep-word-table", global_table, '{"10001":[' + deep(100000) + "]}")
    write(p, "deep-global-table", '{"Globaldata":' + deep(100000) + "}")
    write(p, "missing-tables", global_table)


profile()
levels()
words()
