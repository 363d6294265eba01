"""Print questions of the full bank by ID, as a reviewer reads them (with keys)."""
import sys

from bankfile import LETTERS, load_all


def main(ids):
    want = {int(i) for i in ids}
    for qs in load_all().values():
        for q in qs:
            if q["id"] in want:
                print("%d (%s, category %d)%s" % (q["id"], q["type"], q["category"], "  exhibit " + q["exhibit"] if q.get("exhibit") else ""))
                print(q["question"].strip())
                for l, a in zip(LETTERS, q["answers"]):
                    print("  %s%s %s" % (l, "*" if a["correct"] else " ", a["text"]))
                print("  = " + q["explanation"].strip())
                print()


if __name__ == "__main__":
    main(sys.argv[1:])
