// Speed and size of the PNG encoding that `table --property all` spends most of its time in: the
// twenty properties' tables encoded by Qt's own writer at quality 60 (zlib level 3, libpng's
// adaptive filter choice) beside the tool's encoder (the "up" filter, level 3). Each
// iteration encodes all twenty pictures; the bytes written are a counter.
//
// Run with --benchmark_enable_random_interleaving=true and repetitions, so that the two share the
// machine's load.

#include "app/files/PngEncoder.h"
#include "platform/ImageCanvas.h"
#include "properties/DisplayRules.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"

#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using namespace ptable;

const std::vector<QImage>& TwentyTables() {
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> painted;
        for (int p = 0; p < PropertyCount; ++p) {
            ImageCanvas canvas(TableWidth, TableHeight);
            PaintTable(canvas, ChooseProperty(DisplayState{}, static_cast<Property>(p)));
            painted.push_back(canvas.Image());
        }
        return painted;
    }();
    return pictures;
}

void EncodeTwentyTables(benchmark::State& bench,
                        const std::function<bool(const QImage&, QIODevice&)>& encode) {
    const std::vector<QImage>& pictures = TwentyTables();
    qint64 bytes = 0;
    for (auto _ : bench) {
        bytes = 0;
        for (const QImage& picture : pictures) {
            QBuffer file;
            file.open(QIODevice::WriteOnly);
            if (!encode(picture, file)) {
                bench.SkipWithError("the encoding failed");
                return;
            }
            bytes += file.size();
        }
    }
    bench.counters["kB"] = static_cast<double>(bytes) / 1e3;
}

void BM_EncodeTwentyTablesWithQt(benchmark::State& bench) {
    EncodeTwentyTables(bench,
                       [](const QImage& picture, QIODevice& file) { return picture.save(&file, "PNG", 60); });
}
BENCHMARK(BM_EncodeTwentyTablesWithQt)->Unit(benchmark::kMillisecond);

void BM_EncodeTwentyTables(benchmark::State& bench) {
    EncodeTwentyTables(bench, EncodePng);
}
BENCHMARK(BM_EncodeTwentyTables)->Unit(benchmark::kMillisecond);

} // namespace
