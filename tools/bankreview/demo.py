"""Check that the demo bank is a subset of exam 1 of the full bank.

From the sources: the demo names the full bank's exam 1 files, lists only IDs
that exist there, and keeps exactly three questions per category. With two
built banks (full and demo) also compare every demo row of exam1 and exam11
with the full bank's row of the same ID, column by column.

    python3 tools/bankreview/demo.py [FULL.mdb DEMO.mdb]

Exit status 1 when a rule is broken.
"""
import os
import sqlite3
import sys

import yaml

from bankfile import ROOT, exam_files, load_exam

PER_CATEGORY = 3


def check_sources():
    problems = []
    demo_dir = os.path.join(ROOT, "banks", "demo")
    with open(os.path.join(demo_dir, "bank.yaml"), encoding="utf-8") as f:
        bank = yaml.safe_load(f)
    exam = bank["exams"][1]
    files = [os.path.normpath(os.path.join(demo_dir, p)) for p in exam["files"]]
    if files != [os.path.normpath(p) for p in exam_files(1)]:
        problems.append("the demo does not read the full bank's exam 1 files")
    if set(bank["exams"]) != {1}:
        problems.append("the demo lists exams other than exam 1")
    full = {q["id"]: q for q in load_exam(1)}
    ids = exam["ids"]
    if len(ids) != len(set(ids)):
        problems.append("an ID is listed twice")
    per_cat = {}
    for i in ids:
        if i not in full:
            problems.append("ID %d is not in exam 1" % i)
            continue
        per_cat.setdefault(full[i]["category"], []).append(i)
    for c in range(len(bank["categories"])):
        got = per_cat.get(c, [])
        if len(got) != PER_CATEGORY:
            problems.append("category %d has %d questions: %s" % (c, len(got), got))
    return ids, problems


def check_built(full_db, demo_db, ids):
    problems = []
    with sqlite3.connect(full_db) as f, sqlite3.connect(demo_db) as d:
        for table in ("exam1", "exam11"):
            cols = [r[1] for r in d.execute("PRAGMA table_info(%s)" % table)]
            sel = "SELECT %s FROM %s WHERE ID = ?" % (", ".join('"%s"' % c for c in cols), table)
            demo_ids = [r[0] for r in d.execute("SELECT ID FROM %s ORDER BY ID" % table)]
            if sorted(demo_ids) != sorted(ids):
                problems.append("%s of the demo holds %s, not the listed IDs" % (table, demo_ids))
            for i in demo_ids:
                if d.execute(sel, (i,)).fetchone() != f.execute(sel, (i,)).fetchone():
                    problems.append("%s ID %d differs from the full bank" % (table, i))
    return problems


def main(argv):
    ids, problems = check_sources()
    if len(argv) == 2:
        problems += check_built(argv[0], argv[1], ids)
    for p in problems:
        print("demo: " + p)
    print("demo: %d questions, %d per category; %s" % (len(ids), PER_CATEGORY, "problems found" if problems else "a subset of exam 1"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
