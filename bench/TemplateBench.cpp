// How long the way from a layout to the tube takes: opening the drawing (its geometry and its
// painting at a window's size, then the whole window with its first paint) and writing the
// drilling template to a PDF, for the worked six-hole whistle and an eleven-hole flute.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "core/HoleLayout.h"
#include "sheets/drawing/TubeDrawing.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/pages/CalculationRecord.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"
#include "ui/printing/DrawingWindow.h"
#include "ui/printing/TemplatePainter.h"
#include "ui/printing/TemplatePrinting.h"

namespace sorvel {
namespace {

SolvedDesign Solved(int holes) {
  SolvedDesign solved{holes == 6 ? testing::WorkedDesign() : testing::ElevenHoleWhistle(), {}};
  SolveHolePositions(solved.design, SoundSpeed, solved.layout);
  return solved;
}

void BM_OpenDrawing(benchmark::State& state) {
  const SolvedDesign solved = Solved(static_cast<int>(state.range(0)));
  QImage image(900, 380, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    const TubeDrawing drawing = DrawTube(MeasureTube(solved.design, solved.layout));
    image.fill(Qt::white);
    QPainter painter(&image);
    const QTransform fit = FitFigure(drawing.figure, QRectF(image.rect()));
    painter.setTransform(fit);
    PaintFigure(painter, drawing.figure, {Qt::black, 1.0 / fit.m11()});
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_OpenDrawing)->Arg(6)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_OpenDrawingWindow(benchmark::State& state) {
  const SolvedDesign solved = Solved(static_cast<int>(state.range(0)));
  CalculationRecord record;
  record.RecordSolved(solved.design, solved.layout);
  for (auto _ : state) {
    DrawingWindow window(record);
    const QPixmap first = window.grab();
    benchmark::DoNotOptimize(first.cacheKey());
  }
}
BENCHMARK(BM_OpenDrawingWindow)->Arg(6)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_ExportTemplatePdf(benchmark::State& state) {
  const SolvedDesign solved = Solved(static_cast<int>(state.range(0)));
  const TubeMeasures tube = MeasureTube(solved.design, solved.layout);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("template.pdf"));
  for (auto _ : state) {
    if (!WriteTemplatePdf(path, tube, PaperSize::kA4, QStringLiteral("22.12.2026"))) {
      state.SkipWithError("the PDF could not be written");
      break;
    }
  }
}
BENCHMARK(BM_ExportTemplatePdf)->Arg(6)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvel
