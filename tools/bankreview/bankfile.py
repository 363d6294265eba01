"""Read and write the full bank's question files in their house layout.

The writer reproduces the sources byte for byte, so scripts may reorder answers
or replace questions and leave every other line untouched.
"""
import json
import os
import sys

import yaml

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FULL = os.path.join(ROOT, "banks", "full")
EXAMS = (1, 2, 3)
LETTERS = "ABCD"


def exam_files(exam):
    return [os.path.join(FULL, "exam%d" % exam, "cat%d.yaml" % c) for c in range(10)]


def load_file(path):
    with open(path, encoding="utf-8") as f:
        return yaml.safe_load(f)["questions"]


def load_exam(exam):
    qs = []
    for path in exam_files(exam):
        qs.extend(load_file(path))
    return qs


def load_all():
    return {e: load_exam(e) for e in EXAMS}


def _quote(text):
    # Double-quoted scalar as the sources write it; JSON escaping is valid YAML here.
    return json.dumps(text, ensure_ascii=False)


def _block(key, text, indent="    "):
    lines = [indent + key + ": |"]
    for line in text.rstrip("\n").split("\n"):
        lines.append(indent + "  " + line if line else "")
    return lines


def dump_questions(qs):
    out = ["questions:"]
    for i, q in enumerate(qs):
        if i:
            out.append("")
        out.append("  - id: %d" % q["id"])
        out.append("    category: %d" % q["category"])
        out.append("    type: %s" % q["type"])
        out.extend(_block("question", q["question"]))
        out.append("    answers:")
        for a in q["answers"]:
            out.append("      - text: " + _quote(a["text"]))
            out.append("        correct: " + ("true" if a["correct"] else "false"))
        out.extend(_block("explanation", q["explanation"]))
        if q.get("exhibit"):
            out.append("    exhibit: " + q["exhibit"])
    return "\n".join(out) + "\n"


def save_file(path, qs):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump_questions(qs))


def key_letters(q):
    return "".join(LETTERS[i] for i, a in enumerate(q["answers"]) if a["correct"])


if __name__ == "__main__":
    # Round-trip check: every source file must come back unchanged.
    bad = 0
    for e in EXAMS:
        for path in exam_files(e):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if dump_questions(load_file(path)) != text:
                print("differs after round trip:", path)
                bad += 1
    sys.exit(1 if bad else 0)
