#!/usr/bin/env python3
"""Writes seeded projects of random beams for comparing two builds' printed figures.

    random_beams.py OUTPUT_FOLDER [--beams N] [--seed S]

Writes deadlive_<k>.txv and total_<k>.txv (k = 1, 2): beams of every load kind (UDL, part
UDL, varying, point), both durations or totals, cantilevers on either side or none, plain
cantilevers, from 1 to 60 loads, loads standing on supports, stations and mid-span, beams
loaded symmetrically (equal maxima), every fifth a steel beam and every tenth a timber beam.
Open each with project_probe in both builds and compare the output folders byte for byte.
Numbers are written with "." whatever the locale.
"""
import argparse
import os
import random


def num(v, dec=2):
    return f"{v:.{dec}f}"


def beam_lines(g, i, mode):
    steel = i % 5 == 0
    timber = not steel and i % 10 == 3
    kind = "Steel beam" if steel else "Timber beam" if timber else "Loads only beam"
    shape = g.random()
    plain_cant = not steel and not timber and shape < 0.04
    span = 0.0 if plain_cant else g.choice([g.randint(2, 8), round(g.uniform(1.5, 9.0), 2), round(g.uniform(1.0, 7.0), 3)])
    c1 = 0.0 if timber or g.random() < 0.6 else round(g.uniform(0.3, 2.0), 2)
    c2 = 0.0 if timber or g.random() < 0.6 else round(g.uniform(0.3, 2.0), 2)
    if plain_cant:
        c1, c2 = 0.0, round(g.uniform(0.8, 3.0), 2)
    lo, hi = -c1, span + c2
    out = [f"Item {i}={kind}: Beam {i}", "lz", f"l# [Unique ID]={1000 + i}", f"lj [location]=Beam {i}",
           f"L: [span]={num(span, 3)}", ""]
    k = 0
    durs = "T" if mode == "total" else "DL"

    def load(typ, dur, w1, x1="", w2="", x2=""):
        nonlocal k
        k += 1
        ld = f"ld{k}"
        out.extend(["", f"{ld}{typ}{dur} [new load]", f"{ld}de [load desc]=load {k}",
                    f"{ld}{'w1 [start load]' if typ == 'V' else 'w1 [load]'}={w1}"])
        if typ != "U":
            out.append(f"{ld}x1 [start pos]={x1}")
        if typ == "V":
            out.append(f"{ld}w2 [end load]={w2}")
        if typ in "RV":
            out.append(f"{ld}x2 [end pos]={x2}")

    def pos():
        r = g.random()
        if span > 0 and r < 0.15:  # on a station
            return num(span * g.randint(0, 120) / 120, 3)
        if span > 0 and r < 0.2:
            return g.choice(["0", "L", "L/2", num(span, 3)])
        return num(g.uniform(lo, hi), g.choice([2, 3]))

    def val(v):
        return str(v) if g.random() < 0.3 else num(v, 2)

    if span > 0 and g.random() < 0.15:
        # Symmetric loading: equal maxima either side of mid-span.
        d = g.choice(durs)
        load("U", d, num(g.uniform(0.5, 8), 2))
        a = round(g.uniform(0.1, span / 2 - 0.05), 2)
        w = num(g.uniform(1, 25), 2)
        load("P", d, w, num(a, 2))
        load("P", d, w, num(span - a, 2))
        if g.random() < 0.5:
            load("R", d, "3", num(a, 2), "", num(span - a, 2))
    else:
        r = g.random()
        n = g.randint(1, 3) if r < 0.4 else g.randint(4, 12) if r < 0.8 else g.randint(13, 60)
        for _ in range(n):
            dur = g.choice(durs)
            t = g.random()
            a, b = sorted([pos(), pos()], key=lambda s: float(s.replace("L/2", str(span / 2)).replace("L", str(span))))
            if t < 0.2:
                load("U", dur, val(round(g.uniform(0, 8), 2)))
            elif t < 0.45:
                load("R", dur, val(round(g.uniform(0, 10), 2)), a, "", b)
            elif t < 0.7:
                load("V", dur, val(round(g.uniform(0, 6), 2)), a, val(round(g.uniform(0, 6), 2)), b)
            else:
                load("P", dur, val(round(g.uniform(0, 25), 2)), pos())
    out.extend(["lg [options]=", ""])
    if steel:
        out.extend(["{steel data}", "", "bg [steel grade]=43", "b1 [members]=1", "bmsn [multi-sec note]=Y",
                    "bu [sections]=BC", "b\u00f2 [min width]=0", "b\u00f3 [max width]=500", "be [span eff len]=0",
                    "bl [span mex def]=L/360", "bf1 [cant eff len]=2.5L", "bf2 [cant eff len]=2.5L",
                    "bm1 [cant max def]=L/180", "bm2 [cant max def]=L/180", "bo [check order]=0", "b? [flag %]=99",
                    "bq [show details]=1", ""])
        out.append("bn [check section]=305x165x40 UB" if i % 2 == 0 else "bn [check section]=203x133x25 UB")
        out.append("b/=")
    elif timber:
        out.extend(["tb [width]=75", "td [depth]=225", "te [E-value]=0", "tg [grade number]=1", "tn [grade]=C24",
                    "tl [span max def]=0.003L", "tm1 [cant max def]=0.006L", "tm2 [cant max def]=0.006L",
                    "tk [k3 value]=1.00", "tllclass [psi]=A", "tw [wet]=0", "tq [details]=1",
                    "t\u00f0 [number of members]=1", "t? [flag %]=99", "", "t/="])
    out.extend(["lp [print ops]=2", "lv [recalculate]", ""])
    return out


def project(g, beams, mode):
    lines = ["\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]", "{Version 7.02}", "",
             "{PROJECT DATA}", "", "jl [load entry]=" + ("total" if mode == "total" else "dead/live"), "",
             f"{{ITEM DATA [{beams} items] }}", ""]
    for i in range(1, beams + 1):
        lines.extend(beam_lines(g, i, mode))
    lines.append("- END OF FILE -")
    return lines


def main():
    p = argparse.ArgumentParser()
    p.add_argument("out")
    p.add_argument("--beams", type=int, default=100)
    p.add_argument("--seed", type=int, default=506)
    a = p.parse_args()
    os.makedirs(a.out, exist_ok=True)
    g = random.Random(a.seed)
    for mode in ("deadlive", "total"):
        for k in (1, 2):
            text = "\r\n".join(project(g, a.beams, mode)) + "\r\n"
            with open(os.path.join(a.out, f"{mode}_{k}.txv"), "wb") as f:
                f.write(text.encode("cp1252", errors="replace"))


if __name__ == "__main__":
    main()
