#!/usr/bin/env bash
# Builds Release in build-bench/, runs the fill and start-up benchmarks on one pinned core with
# interleaved repetitions, and prints one table of medians and of ratios to the peers measured
# in the same run. ZARKANE_BENCH_COEUR picks the core (1), ZARKANE_BENCH_REPETITIONS the
# repetitions (10), ZARKANE_BENCH_DUREE the least seconds of one fill repetition (0.2). Needs Xvfb for the start-up part (scripts/setup.sh installs it); OpenCV
# (Debian's libopencv-dev) is an optional peer of the fill.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

coeur=${ZARKANE_BENCH_COEUR:-1}
repetitions=${ZARKANE_BENCH_REPETITIONS:-10}
duree=${ZARKANE_BENCH_DUREE:-0.2}
dossier=$(dossier_de bench)

configurer bench
grep -q "OpenCV absent" "$dossier/configuration.log" && echo "OpenCV absent (paquet libopencv-dev) : le remplissage est mesuré sans lui." >&2
cmake --build --preset bench >"$dossier/journal.log" 2>&1 || { tail -40 "$dossier/journal.log"; exit 1; }

commun=(--benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true
        --benchmark_report_aggregates_only=true --benchmark_out_format=json)

echo "Remplissage (cœur $coeur, $repetitions répétitions)..." >&2
taskset -c "$coeur" "$dossier/bench/zarkane_bench" "${commun[@]}" --benchmark_min_time="$duree" \
  --benchmark_out="$dossier/remplissage.json" >/dev/null

echo "Démarrage (Xvfb)..." >&2
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
demarrer_xvfb 1280x1024
taskset -c "$coeur" "$dossier/bench/zarkane_bench_demarrage" "${commun[@]}" \
  --benchmark_out="$dossier/demarrage.json" >/dev/null 2>"$dossier/demarrage.err" ||
  { cat "$dossier/demarrage.err" >&2; exit 1; }

python3 - "$dossier/remplissage.json" "$dossier/demarrage.json" <<'EOF'
import json, platform, re, sys

def medianes(chemin):
    with open(chemin) as f:
        d = json.load(f)
    return {b["run_name"]: b for b in d["benchmarks"] if b.get("aggregate_name") == "median"}, d["context"]

r, ctx = medianes(sys.argv[1])
s, _ = medianes(sys.argv[2])

cpu = platform.processor() or "?"
try:
    with open("/proc/cpuinfo") as f:
        m = re.search(r"model name\s*:\s*(.*)", f.read())
        cpu = m.group(1) if m else cpu
except OSError:
    pass

def ns_px(nom):
    b = r.get(nom)
    return 1e9 / b["items_per_second"] if b else None

def f(v, fmt="{:.2f}"):
    return "—" if v is None else fmt.format(v)

def ratio(a, b):
    return None if a is None or b is None else a / b

def verdict(v, limite):
    return "—" if v is None else ("oui" if v <= limite else "non")

lignes = []
def ligne(travail, nous, pair, rapport, but, tenu):
    lignes.append(f"| {travail} | {nous} | {pair} | {rapport} | {but} | {tenu} |")

for x in (1, 2, 4, 8):
    z = ns_px(f"tamanrasset/x{x}/zarkane")
    o = ns_px(f"tamanrasset/x{x}/opencv")
    ligne(f"Tamanrasset ×{x}, rouge puis blanc, contre OpenCV", f"{f(z)} ns/px", f"{f(o)} ns/px",
          f(ratio(z, o), "{:.2f}×"), "≤ 0,6×", verdict(ratio(z, o), 0.6))
z1 = ns_px("tamanrasset/x1/zarkane")
m1 = ns_px("tamanrasset/x1/memset")
ligne("Tamanrasset ×1 contre memset des mêmes octets", f"{f(z1)} ns/px", f"{f(m1, '{:.3f}')} ns/px",
      f(ratio(z1, m1), "{:.1f}×"), "≤ 25×", verdict(ratio(z1, m1), 25))
for x in (1, 8):
    sc = ns_px(f"tamanrasset/x{x}/zarkane_scalaire")
    o = ns_px(f"tamanrasset/x{x}/opencv")
    ligne(f"Chemin scalaire, Tamanrasset ×{x}, contre OpenCV", f"{f(sc)} ns/px", f"{f(o)} ns/px",
          f(ratio(sc, o), "{:.2f}×"), "(pour mémoire)", "—")
for zone, unite in (("tamanrasset", "ns/px"), ("alger", "µs")):
    n, v = r.get(f"{zone}/x1/zarkane"), r.get(f"{zone}/x1/avant")
    if n and v:
        if unite == "µs":
            nous, eux = f"{n['cpu_time'] / 1000:.2f} µs", f"{v['cpu_time'] / 1000:.2f} µs"
        else:
            nous, eux = f"{ns_px(f'{zone}/x1/zarkane'):.2f} ns/px", f"{ns_px(f'{zone}/x1/avant'):.2f} ns/px"
        ligne(f"{zone.capitalize()} ×1 contre le remplissage d'avant", nous, eux,
              f"{n['cpu_time'] / v['cpu_time']:.3f}×", "(pour mémoire)", "—")
sp = ns_px("tamanrasset/x1/simple")
ligne("Tamanrasset ×1 contre le remplissage simple", f"{f(z1)} ns/px", f"{f(sp)} ns/px",
      f(ratio(z1, sp), "{:.3f}×"), "(pour mémoire)", "—")
echelles = [ns_px(f"tamanrasset/x{x}/zarkane") for x in (1, 2, 4, 8)]
if None not in echelles:
    plat = max(echelles) / min(echelles)
    ligne("Écart entre échelles ×1 à ×8 (max / min)", " / ".join(f(e) for e in echelles), "", f"{plat:.2f}×",
          "≤ 1,3×", verdict(plat, 1.3))
a = r.get("alger/x1/zarkane")
ao = r.get("alger/x1/opencv")
ligne("Alger, rouge puis blanc", f"{a['cpu_time'] / 1000:.2f} µs" if a else "—",
      f"{ao['cpu_time'] / 1000:.2f} µs" if ao else "—", "", "≤ 0,5 µs",
      verdict(a["cpu_time"] / 1000 if a else None, 0.5))
for zone in ("tamanrasset", "alger"):
    c = r.get(f"{zone}/x1/colorier")
    z = r.get(f"{zone}/x1/zarkane")
    rc = ratio(c and c["cpu_time"], z and z["cpu_time"])
    ligne(f"ColorierWilaya entier ({zone.capitalize()}) contre ses deux remplissages",
          f"{c['cpu_time'] / 1000:.2f} µs" if c else "—", f"{z['cpu_time'] / 1000:.2f} µs" if z else "—",
          f(rc, "{:.3f}×"), "≤ 1,1×" if zone == "tamanrasset" else "(pour mémoire)",
          verdict(rc, 1.1) if zone == "tamanrasset" else "—")

def dem(nom):
    return next((b for n, b in s.items() if n.startswith(f"demarrage/{nom}/")), None)

dz, dn = dem("zarkane"), dem("nu")
if dz and dn:
    tz, tn = dz["real_time"], dn["real_time"]
    ligne("Exec → première peinture (horloge)", f"{tz:.0f} ms", f"{tn:.0f} ms (programme Qt nu)", f"{tz / tn:.2f}×",
          "≤ 1,3×", verdict(tz / tn, 1.3))
    cz, cn = dz["cpu_ms"], dn["cpu_ms"]
    ligne("Exec → première peinture (temps CPU du programme)", f"{cz:.0f} ms", f"{cn:.0f} ms", f"{cz / cn:.2f}×",
          "(même but)", verdict(cz / cn, 1.3))
    rz, rn = dz["rss_mio"], dn["rss_mio"]
    ligne("Pic de mémoire résidente", f"{rz:.1f} Mio", f"{rn:.1f} Mio", f"{rz - rn:+.1f} Mio", "≤ +5 Mio",
          verdict(rz - rn, 5))

print(f"Processeur : {cpu} ({ctx.get('num_cpus', '?')} cœurs, charge {ctx.get('load_avg', ['?'])[0]})")
print(f"OpenCV : {ctx.get('opencv', 'absent')} ; médianes de répétitions entrelacées ; temps CPU pour le remplissage")
print()
print("| Travail | Zarkane | Pair | Rapport | But | Tenu |")
print("|---|---|---|---|---|---|")
print("\n".join(lignes))
EOF
