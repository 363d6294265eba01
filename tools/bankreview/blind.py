"""Write the new and changed questions for a blind review, without keys or explanations.

A question counts as new when its ID is not in the reference revision (default
`main`) or its stem there was a different question (a replacement under the same
ID), and as changed when its stem, options, option order, key, type or
exhibit differ there, or when its exhibit file itself differs. Questions whose
explanation alone changed are listed by ID at the end, since a reviewer answers
without explanations.

    python3 tools/bankreview/blind.py [OUT_FILE] [REF]

OUT_FILE defaults to ../content-blind.txt beside the worktree.
"""
import difflib
import os
import subprocess
import sys

import yaml

from bankfile import EXAMS, FULL, LETTERS, ROOT, load_all

CATEGORIES = None


def git_show(ref, rel):
    try:
        return subprocess.run(["git", "-C", ROOT, "show", "%s:%s" % (ref, rel)], check=True,
                              capture_output=True).stdout
    except subprocess.CalledProcessError:
        return None


def reference_bank(ref):
    old = {}
    for e in EXAMS:
        for c in range(10):
            text = git_show(ref, "banks/full/exam%d/cat%d.yaml" % (e, c))
            if text:
                for q in yaml.safe_load(text)["questions"]:
                    old[q["id"]] = q
    return old


def visible(q):
    return (q["type"], q["question"].strip(), [(a["text"], a["correct"]) for a in q["answers"]], q.get("exhibit"))


def exhibit_changed(ref, name, cache={}):
    if name not in cache:
        with open(os.path.join(FULL, "exhibits", name), "rb") as f:
            cache[name] = git_show(ref, "banks/full/exhibits/" + name) != f.read()
    return cache[name]


def main(argv):
    out = argv[0] if argv else os.path.join(os.path.dirname(ROOT), "content-blind.txt")
    ref = argv[1] if len(argv) > 1 else "main"
    with open(os.path.join(FULL, "bank.yaml"), encoding="utf-8") as f:
        categories = yaml.safe_load(f)["categories"]
    old = reference_bank(ref)
    blocks, new_ids, changed_ids, expl_only = [], [], [], []
    for e, qs in load_all().items():
        for q in qs:
            before = old.get(q["id"])
            if before is None or difflib.SequenceMatcher(None, before["question"], q["question"]).ratio() < 0.5:
                new_ids.append(q["id"])
            elif visible(before) != visible(q) or (q.get("exhibit") and exhibit_changed(ref, q["exhibit"])):
                changed_ids.append(q["id"])
            else:
                if before["explanation"].strip() != q["explanation"].strip():
                    expl_only.append(q["id"])
                continue
            lines = ["Question %d (exam %d, %s)%s" % (q["id"], e, categories[q["category"]],
                                                     "" if q["type"] == "single_answer" else ", mark every right answer")]
            if q.get("exhibit"):
                lines.append("Exhibit: banks/full/exhibits/%s" % q["exhibit"])
            lines.append(q["question"].strip())
            lines += ["  %s. %s" % (l, a["text"]) for l, a in zip(LETTERS, q["answers"])]
            lines.append("Your answer:")
            blocks.append("\n".join(lines))
    head = ("Blind review of the question bank: %d new and %d changed questions (against %s).\n"
            "Answer each from the standards, without the sources; give the letter(s) and, where unsure, why.\n"
            % (len(new_ids), len(changed_ids), ref))
    tail = ("New: %s\nChanged: %s\nExplanation changed only (not listed above): %s\n"
            % (" ".join(map(str, new_ids)) or "none", " ".join(map(str, changed_ids)) or "none",
               " ".join(map(str, expl_only)) or "none"))
    with open(out, "w", encoding="utf-8") as f:
        f.write(head + "\n" + "\n\n".join(blocks) + "\n\n" + tail)
    print("wrote %s: %d new, %d changed, %d with a changed explanation only" % (out, len(new_ids), len(changed_ids), len(expl_only)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
