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

# Pairs (question with the key, question that contains the term, term) read and judged:
# shared vocabulary, a number or a port name used in another sense, or a stem that names
# a mechanism without saying what the keyed option says about it.
ACCEPTED = {
    (2804, 2405, '8'),
    (1003, 1302, 'transmitting'),
    (1006, 1601, '26'),
    (1008, 1809, 'ipv4 multicast'),
    (1107, 1103, 'assigned'),
    (1107, 1602, 'assigned'),
    (1205, 1206, 'root path'),
    (1205, 1206, 'root path cost'),
    (1205, 1210, 'root path'),
    (1205, 1210, 'root path cost'),
    (1205, 1304, 'identifier'),
    (1205, 1906, 'identifier'),
    (1208, 1202, 'p1'),
    (1208, 1202, 'sw3 p1'),
    (1209, 1203, 'max age'),
    (1209, 1204, 'listening'),
    (1209, 1207, 'max age'),
    (1209, 1301, 'listening'),
    (1302, 1207, 'topology'),
    (1302, 1207, 'topology change'),
    (1302, 1304, 'proposal/agreement'),
    (1302, 1308, 'topology'),
    (1302, 1308, 'topology change'),
    (1302, 1309, 'proposal/agreement'),
    (1309, 1302, 'proposal/agreement'),
    (1309, 1304, 'point-to-point'),
    (1309, 1304, 'proposal/agreement'),
    (1406, 1210, 'automatically'),
    (1406, 1302, 'automatically'),
    (1406, 1407, 'partner information'),
    (1501, 1502, 'subinterface'),
    (1502, 1501, 'subinterface'),
    (1508, 1503, 'layer 2'),
    (1508, 1706, 'layer 2'),
    (1605, 1206, 'advertise'),
    (1605, 1210, 'advertise'),
    (1606, 1509, 'answer arp'),
    (1606, 1509, 'answer arp request'),
    (1606, 1607, 'answer arp'),
    (1609, 1604, 'advertisement interval'),
    (1704, 1702, 'dhcp snooping'),
    (1704, 1703, 'dhcp snooping'),
    (1708, 1003, 'verifie'),
    (1708, 1907, 'integrity'),
    (1708, 1907, 'security'),
    (1801, 1002, '8'),
    (1806, 1607, '200'),
    (1808, 1803, 'runs igmp'),
    (1907, 1708, 'integrity'),
    (1907, 1909, 'content'),
    (1909, 1607, 'operation'),
    (2002, 2010, 'half duplex'),
    (2002, 2102, '7'),
    (2002, 2202, 'parallel'),
    (2002, 2801, '7'),
    (2003, 2004, 'microsecond'),
    (2007, 2002, 'collision'),
    (2007, 2005, 'collision'),
    (2102, 2002, '7'),
    (2102, 2104, 'vid'),
    (2102, 2110, 'vid'),
    (2102, 2801, '7'),
    (2107, 2703, 'register'),
    (2109, 2007, 'broadcast domain'),
    (2205, 2302, 'forward delay'),
    (2205, 2308, 'forward delay'),
    (2302, 2205, 'immediately'),
    (2302, 2207, 'immediately'),
    (2303, 2302, 'agreement'),
    (2303, 2302, 'proposal'),
    (2303, 2506, 'forwarding state'),
    (2304, 2204, '802.1d bpdu'),
    (2306, 2305, 'boundary'),
    (2307, 2304, 'discarding'),
    (2307, 2304, 'stay discarding'),
    (2403, 2404, 'individual'),
    (2406, 2002, 'direction'),
    (2406, 2202, 'whichever'),
    (2409, 2103, 'far end'),
    (2505, 2102, 'normally'),
    (2505, 2204, 'ff-ff-ff-ff-ff-ff'),
    (2505, 2510, 'broadcast mac'),
    (2505, 2701, 'normally'),
    (2506, 2609, 'arp cache'),
    (2507, 2407, 'identify'),
    (2509, 2706, 'carrying'),
    (2510, 2305, 'contain'),
    (2604, 2307, 'priority 0'),
    (2604, 2801, 'priority 0'),
    (2606, 2609, 'advertisement interval'),
    (2606, 2609, 'interval'),
    (2606, 2705, 'authentication'),
    (2606, 2710, 'authentication'),
    (2606, 2903, 'interval'),
    (2709, 2104, 'filtering'),
    (2709, 2104, 'filtering enabled'),
    (2709, 2104, 'ingress filtering'),
    (2709, 2104, 'ingress filtering enabled'),
    (2709, 2104, 'untagged member'),
    (2709, 2108, 'untagged member'),
    (2709, 2807, 'filtering'),
    (2807, 2104, 'filtering'),
    (2807, 2709, 'filtering'),
    (2807, 2803, 'igmpv3'),
    (2807, 2808, 'igmpv3'),
    (2909, 2902, 'lldpdu'),
    (2909, 2903, 'lldpdu'),
    (3005, 3109, 'crc'),
    (3005, 3607, 'discard'),
    (3005, 3901, '32-bit'),
    (3005, 3902, 'discard'),
    (3008, 3207, 'reserved'),
    (3008, 3303, 'reserved'),
    (3008, 3903, 'requested'),
    (3009, 3703, '7'),
    (3109, 3101, '0x8100'),
    (3201, 3301, 'sw2 p1'),
    (3207, 3204, 'identifier'),
    (3207, 3303, 'identifier'),
    (3303, 3204, 'identifier'),
    (3303, 3207, 'identifier'),
    (3306, 3305, 'non-edge'),
    (3307, 3608, 'receiving'),
    (3308, 3304, 'cist'),
    (3308, 3309, 'cist'),
    (3309, 3304, 'cist regional'),
    (3309, 3304, 'cist regional root'),
    (3401, 3407, 'lacpdu'),
    (3401, 3408, 'lacpdu'),
    (3402, 3509, '700'),
    (3404, 3507, 'router mac'),
    (3404, 3606, 'router mac'),
    (3406, 3702, 'source mac'),
    (3406, 3705, 'source mac'),
    (3407, 3401, 'lacpdu'),
    (3407, 3408, 'lacpdu'),
    (3501, 3101, 'h2'),
    (3503, 3404, 'layer 2'),
    (3503, 3903, 'layer 2'),
    (3504, 3604, 'arp request'),
    (3507, 3404, 'router mac'),
    (3507, 3606, 'router mac'),
    (3507, 3908, 'otherwise'),
    (3509, 3807, 'congested'),
    (3602, 3609, 'active router'),
    (3606, 3404, 'router mac'),
    (3606, 3507, 'router mac'),
    (3606, 3602, 'virtual ipv4'),
    (3606, 3602, 'vrrp advertisement'),
    (3606, 3609, 'vrrp advertisement'),
    (3607, 3005, 'discard'),
    (3607, 3902, 'discard'),
    (3608, 3307, 'receiving'),
    (3608, 3902, 'ttl'),
    (3609, 3602, 'backup router'),
    (3705, 3406, 'source mac'),
    (3705, 3702, 'source mac'),
    (3706, 3104, 'assigned'),
    (3706, 3508, 'assigned'),
    (3806, 3809, 're-mark'),
    (3809, 3806, 're-mark'),
    (3903, 3008, 'requested'),
    (3903, 3904, 'acknowledged'),
    (3904, 3807, 'tcp'),
    (3904, 3903, 'acknowledged'),
    (3908, 3006, 'direction'),
    (3908, 3509, 'direction'),
    (3908, 3509, 'full-duplex'),
}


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
