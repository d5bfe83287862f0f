// The kept progress. BM_Ecrire and BM_Lire: the progress text after 1,000 series of 10 (the
// "octets" counter is the file's size), in one exercise of one edition, and spread over the
// six (two exercises, three editions). BM_OuvrirMesProgres against its peer BM_OuvrirAPropos:
// a dialog made, painted into a picture and closed, "Mes progrès" after those series.
// Run: cmake -DZARKANE_BUILD_BENCH=ON, then build/bench/zarkane_bench_progres.

#include "progres/Format.h"
#include "quiz/Series.h"
#include "ui/About.h"
#include "ui/MesProgres.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zarkane;

// 1,000 series of 10, one answer in four wrong (the next row given): `carnets` of the six.
Progres milleSeries(int carnets) {
    Progres p;
    int k = 0;
    for (std::int32_t serie = 1; serie <= 1000; ++serie) {
        const Edition e = kEditions[static_cast<std::size_t>(serie % carnets % 3)];
        const Exercice x = serie % carnets / 3 == 0 ? Exercice::Situer : Exercice::Numeros;
        const std::int32_t n = donneesEdition(e).nombre;
        Carnet& c = p.eleves[""].carnet(e, x);
        for (std::int32_t r : ordreSerie(serie, n)) {
            const bool juste = ++k % 4 != 0;
            c.repondre(r, juste ? r : (r + 1 + k % 7) % n, juste);
        }
    }
    return p;
}

void BM_Ecrire(benchmark::State& state) {
    const Progres p = milleSeries(static_cast<int>(state.range(0)));
    std::size_t taille = 0;
    for (auto _ : state) {
        const std::string texte = ecrireProgres(p);
        taille = texte.size();
        benchmark::DoNotOptimize(texte.data());
    }
    state.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_Ecrire)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_Lire(benchmark::State& state) {
    const std::string texte = ecrireProgres(milleSeries(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(lireProgres(texte));
    state.counters["octets"] = static_cast<double>(texte.size());
}
BENCHMARK(BM_Lire)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

std::unique_ptr<TForm1> gFenetre;  // built once the application exists, gone before it ends

// What a store holds: the text of 1,000 series.
class StockageBanc : public Stockage {
public:
    std::string lire() override { return texte; }
    void ecrire(const std::string& t) override { texte = t; }
    std::string mettreDeCote() override { return {}; }
    std::string texte = ecrireProgres(milleSeries(6));
};
StockageBanc gStockage;

TForm1& fenetre() {
    if (!gFenetre) {
        gFenetre = std::make_unique<TForm1>();
        gFenetre->ajouterMenuExercices();
        gFenetre->activerProgres(gStockage);
        gFenetre->show();
        gFenetre->modes().geographie();  // made once by the first exercise or view, not counted
    }
    return *gFenetre;
}

void BM_OuvrirAPropos(benchmark::State& state) {
    TForm1& f = fenetre();
    for (auto _ : state) {
        TAboutBox boite(&f);
        QImage image = boite.grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OuvrirAPropos)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OuvrirMesProgres(benchmark::State& state) {
    TForm1& f = fenetre();
    for (auto _ : state) {
        MesProgres vue(f.session(), &f.affichage(), Exercice::Situer, &f);
        QImage image = vue.grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OuvrirMesProgres)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gFenetre.reset();
    return 0;
}
