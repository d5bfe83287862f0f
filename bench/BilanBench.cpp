// The class view's reading: BM_Classe reads N hand-ins from a folder, recognises the pupils and
// adds the class up in the six exercises (two exercises, three editions); its peer BM_Octets
// reads the same files' bytes and nothing more. Each hand-in is a pupil after 1,000 series of
// 10 spread over the six, one answer in four wrong: larger than a term's hand-in.
// Run: cmake -DZARKANE_BUILD_BENCH=ON, then build/bench/zarkane_bench_bilan.

#include "bilan/Classe.h"
#include "bilan/Sources.h"
#include "quiz/Series.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace zarkane;
namespace fs = std::filesystem;

ProgresEleve milleSeries(int graine) {
    ProgresEleve p;
    int k = graine;
    for (std::int32_t serie = 1; serie <= 1000; ++serie) {
        const int c = (serie + graine) % 6;
        const Edition e = kEditions[static_cast<std::size_t>(c % 3)];
        const Exercice x = c / 3 == 0 ? Exercice::Situer : Exercice::Numeros;
        const std::int32_t n = donneesEdition(e).nombre;
        Carnet& carnet = p.carnet(e, x);
        for (std::int32_t r : ordreSerie(serie + graine, n)) {
            const bool juste = ++k % 4 != 0;
            carnet.repondre(r, juste ? r : (r + 1 + k % 7) % n, juste);
        }
    }
    return p;
}

// A folder of `n` hand-ins, made once per size.
const std::string& dossier(int n) {
    static std::map<int, std::string> faits;
    auto it = faits.find(n);
    if (it != faits.end()) return it->second;
    const fs::path d = fs::temp_directory_path() / ("zarkane-bench-bilan-" + std::to_string(n));
    fs::remove_all(d);
    fs::create_directories(d);
    for (int i = 0; i < n; ++i) {
        Progres p;
        p.eleves["Élève " + std::to_string(i)] = milleSeries(i);
        std::ofstream(d / ("eleve-" + std::to_string(i) + ".txt"), std::ios::binary) << ecrireProgres(p);
    }
    return faits.emplace(n, d.string()).first->second;
}

void BM_Classe(benchmark::State& state) {
    const std::string& d = dossier(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Classe c = lireClasseDepuis({d});
        for (Edition e : kEditions)
            for (Exercice x : {Exercice::Situer, Exercice::Numeros}) benchmark::DoNotOptimize(bilanClasse(c, {e, x}));
        if (c.eleves.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("élèves perdus");
    }
}

void BM_Octets(benchmark::State& state) {
    const std::string& d = dossier(static_cast<int>(state.range(0)));
    std::vector<FichierRefuse> refuses;
    for (auto _ : state) benchmark::DoNotOptimize(lireSources({d}, refuses));
}

BENCHMARK(BM_Classe)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Octets)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
