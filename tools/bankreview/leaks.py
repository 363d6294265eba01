"""Look for answers that leak inside an exam.

A candidate sees every question of an exam, with its options. For each keyed
option, take its distinctive terms: numbers, addresses, acronyms and standard
names, and runs of two or three content words, that the question's own stem and
wrong options do not contain and that few questions of the exam use. Report
every other question of the same exam whose stem or options contain one of
them. Each hit is a candidate to read; a listed pair in ACCEPTED has been read
and judged not to give the answer away (the term is shared vocabulary there).
Exit status 1 when a hit is not accepted.
"""
import re
import sys

from bankfile import EXAMS, load_all

STOP = set("""a an the of to in on at by for from with and or but not no is are was were be been being it its
this that these those as if then than so such into onto out over under up down only all any each every both
either neither other another same one two three four five six seven eight nine ten first second last next
which what who whom whose when where why how does do did done has have had can could may might must shall should
will would there their them they he she his her we our you your i me my use used uses using set sets
frame frames port ports switch switches bridge bridges link links vlan vlans host hosts packet packets
traffic address addresses value values message messages entry entries network device devices table
sent send sends receive receives received because instead also about more less most least own new
""".split())

TOKEN = re.compile(r"[A-Za-z0-9][A-Za-z0-9_.:/\-]*[A-Za-z0-9]|[A-Za-z0-9]")

# Pairs (question with the key, question that contains the term, term) read and accepted.
ACCEPTED = set()


def norm(w):
    # Fold a plural onto its singular so "virtual routers" meets "virtual router".
    w = w.lower()
    if len(w) > 4 and w.endswith("s") and not w.endswith("ss") and not re.search(r"\d", w):
        w = w[:-1]
    return w


def words(text):
    return [t.strip(".:-/") for t in TOKEN.findall(text)]


def specific(tok):
    # A single token is distinctive when it is a number or address, or an acronym / name with capitals.
    return bool(re.search(r"\d", tok)) or (sum(c.isupper() for c in tok) >= 2 and len(tok) >= 3)


def terms(text):
    ws = words(text)
    out = set()
    for w in ws:
        if w.lower() in STOP:
            continue
        if specific(w) or len(w) >= 8:
            out.add(norm(w))
    low = [norm(w) for w in ws]
    for n in (2, 3):
        for i in range(len(low) - n + 1):
            gram = low[i:i + n]
            if gram[0] in STOP or gram[-1] in STOP:
                continue
            if sum(g not in STOP for g in gram) < 2 or any(len(g) < 3 and not specific(ws[i + k]) for k, g in enumerate(gram)):
                continue
            out.add(" ".join(gram))
    return out


def visible(q):
    return q["question"] + "\n" + "\n".join(a["text"] for a in q["answers"])


def exam_leaks(qs, max_df):
    vis = {q["id"]: terms(visible(q)) for q in qs}
    df = {}
    for ts in vis.values():
        for t in ts:
            df[t] = df.get(t, 0) + 1
    hits = []
    for q in qs:
        own = terms(q["question"])
        for a in q["answers"]:
            if not a["correct"]:
                own |= terms(a["text"])
        for a in q["answers"]:
            if not a["correct"]:
                continue
            for t in sorted(terms(a["text"]) - own):
                if df.get(t, 0) > max_df:
                    continue
                for p in qs:
                    if p["id"] != q["id"] and t in vis[p["id"]]:
                        hits.append((q["id"], p["id"], t, a["text"]))
    return hits


def main():
    max_df = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    bank = load_all()
    open_hits = 0
    for e in EXAMS:
        hits = exam_leaks(bank[e], max_df)
        new = [h for h in hits if (h[0], h[1], h[2]) not in ACCEPTED]
        print("exam %d: %d hits, %d not accepted" % (e, len(hits), len(new)))
        for qid, pid, term, key in new:
            print("  %d key term %r appears in %d   (key: %s)" % (qid, term, pid, key[:90]))
        open_hits += len(new)
    return 1 if open_hits else 0


if __name__ == "__main__":
    sys.exit(main())
