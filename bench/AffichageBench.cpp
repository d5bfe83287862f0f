// Repainting the map after a press, on screens of ratio 1 (the 1× picture as it is), 1.5 (the
// 2× picture reduced), 2 and 3 (the display pictures): the peer is the repaint at ratio 1.
// Each iteration moves the highlight between Oran and Tlemcen (ColorierWilaya, the same work
// at every ratio) and paints the map widget into a picture of that ratio; BM_Appui is the press
// alone, to be taken off. Run: cmake -DZARKANE_BUILD_BENCH=ON, then build/bench/zarkane_bench_affichage.

#include "atlas/TableWilayas.h"
#include "ui/MapView.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zarkane;

std::unique_ptr<TForm1> gFenetre;  // built once the application exists, gone before it ends

TForm1& fenetre() {
    if (!gFenetre) {
        gFenetre = std::make_unique<TForm1>();
        gFenetre->show();
    }
    return *gFenetre;
}

const Point kPoints[2] = {TableWilayas().pointReference(30), TableWilayas().pointReference(12)};

void BM_Appui(benchmark::State& state) {
    Carte& carte = fenetre().carte();
    int i = 0;
    for (auto _ : state) {
        carte.ColorierWilaya(kPoints[i ^= 1]);
        benchmark::DoNotOptimize(carte.Courant);
    }
}
BENCHMARK(BM_Appui)->UseRealTime();

// Argument: the ratio in hundredths.
void BM_AppuiEtRendu(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0)) / 100;
    Carte& carte = fenetre().carte();
    MapView* vue = fenetre().findChild<MapView*>("Image");
    QImage image(qRound(vue->width() * ratio), qRound(vue->height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    int i = 0;
    for (auto _ : state) {
        carte.ColorierWilaya(kPoints[i ^= 1]);
        vue->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
// Real time: Qt reduces pictures on worker threads.
BENCHMARK(BM_AppuiEtRendu)
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->Arg(300)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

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
