"""Print, per exam, the figures that tell whether keys can be guessed from form.

- letter shares of the single-answer keys (each should lie in 20-30 %);
- how often the keyed option of a single-answer question is the longest
  (strictly longer than the other three; chance is 25 %), how often it ties for
  longest, and what picking one of the longest options at random would score;
- how many keyed and unkeyed options (all questions) hold an absolute word.
Exit status 1 when a letter share or the longest-key share is out of bounds.
"""
import re
import sys

from bankfile import EXAMS, LETTERS, load_all

ABSOLUTE = re.compile(r"\b(always|never|only)\b", re.IGNORECASE)


def exam_figures(qs):
    singles = [q for q in qs if q["type"] == "single_answer"]
    letters = {l: 0 for l in LETTERS}
    longest = tied = 0
    guess = 0.0  # expected hits of "pick a longest option at random"
    for q in singles:
        k = next(i for i, a in enumerate(q["answers"]) if a["correct"])
        letters[LETTERS[k]] += 1
        lens = [len(a["text"]) for a in q["answers"]]
        others = [n for i, n in enumerate(lens) if i != k]
        if lens[k] > max(others):
            longest += 1
        elif lens[k] == max(others):
            tied += 1
        if lens[k] == max(lens):
            guess += 1.0 / lens.count(max(lens))
    abs_key = abs_wrong = n_key = n_wrong = 0
    for q in qs:
        for a in q["answers"]:
            hit = bool(ABSOLUTE.search(a["text"]))
            if a["correct"]:
                n_key += 1
                abs_key += hit
            else:
                n_wrong += 1
                abs_wrong += hit
    return {
        "questions": len(qs), "singles": len(singles), "letters": letters,
        "longest": longest, "tied": tied, "guess": guess,
        "abs_key": abs_key, "n_key": n_key, "abs_wrong": abs_wrong, "n_wrong": n_wrong,
    }


def pct(a, b):
    return 100.0 * a / b if b else 0.0


def main():
    ok = True
    total = None
    bank = load_all()
    for e in EXAMS:
        f = exam_figures(bank[e])
        s = f["singles"]
        print("exam %d: %d questions, %d single-answer (%.0f %%)" % (e, f["questions"], s, pct(s, f["questions"])))
        print("  keys by letter: " + "  ".join("%s %d (%.1f %%)" % (l, n, pct(n, s)) for l, n in f["letters"].items()))
        print("  keyed option strictly longest: %d of %d (%.1f %%); tied for longest: %d; picking a longest option at random scores %.1f %%" % (
            f["longest"], s, pct(f["longest"], s), f["tied"], pct(f["guess"], s)))
        print("  always/never/only: keyed %d of %d (%.1f %%), wrong %d of %d (%.1f %%)" % (
            f["abs_key"], f["n_key"], pct(f["abs_key"], f["n_key"]), f["abs_wrong"], f["n_wrong"], pct(f["abs_wrong"], f["n_wrong"])))
        for l, n in f["letters"].items():
            if not 20.0 <= pct(n, s) <= 30.0:
                print("  OUT OF BOUNDS: letter %s" % l)
                ok = False
        if pct(f["longest"], s) > 25.0 or pct(f["guess"], s) > 25.0:
            print("  OUT OF BOUNDS: keyed option longest more often than chance")
            ok = False
        if total is None:
            total = dict(f, letters=dict(f["letters"]))
        else:
            for k in ("questions", "singles", "longest", "tied", "guess", "abs_key", "n_key", "abs_wrong", "n_wrong"):
                total[k] += f[k]
            for l in LETTERS:
                total["letters"][l] += f["letters"][l]
    s = total["singles"]
    print("all exams: %d single-answer; " % s + "  ".join("%s %.1f %%" % (l, pct(n, s)) for l, n in total["letters"].items())
          + "; strictly longest %.1f %%; always/never/only keyed %.1f %% vs wrong %.1f %%" % (
              pct(total["longest"], s), pct(total["abs_key"], total["n_key"]), pct(total["abs_wrong"], total["n_wrong"])))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
