// Renders the tube drawing and one page of the drilling template to PNG files for the
// documentation: sorvel_render_template <folder> [en] [in], "en" for the words in English, "in"
// for the lengths and the ruler in inches. The design is the six-hole whistle of the other
// pictures: a 19 mm bore with 3 mm walls, a 10 mm blowing hole, 8 mm tone holes and a C major
// scale from C4.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/HoleLayout.h"
#include "sheets/drawing/DrillingTemplate.h"
#include "sheets/drawing/TubeDrawing.h"
#include "sheets/drawing/TubeMeasures.h"
#include "ui/printing/TemplatePainter.h"

namespace {

sorvel::DesignState WhistleDesign() {
  sorvel::DesignState design;
  design.HoleCount = 6;
  design.BoreDiameter = 19.0;
  design.WallThickness = 3.0;
  design.EmbouchureDiameter = 10.0;
  // Solver order: [1] is the tone hole nearest the open end.
  const double frequencies[] = {293.66, 329.63, 349.23, 392.0, 440.0, 493.88};
  for (int k = 1; k <= 6; ++k) {
    design.HoleDiameter[k] = 8.0;
    design.HoleFrequency[k] = frequencies[k - 1];
  }
  design.EndFrequency = 261.63;
  return design;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Qt's own arguments: on Windows argv is in the ANSI code page, which cannot name every folder.
  const QString folder = QCoreApplication::arguments().value(1, QStringLiteral("."));
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
    return 1;
  }
  // Russian and millimetres unless the pictures are asked for otherwise.
  sorvel::Spoken spoken{sorvel::Language::kRussian, sorvel::LengthUnit::kMillimetres};
  for (int i = 2; i < argc; ++i) {
    const std::string_view choice = argv[i];
    if (choice == "en") {
      spoken.language = sorvel::Language::kEnglish;
    } else if (choice == "in") {
      spoken.unit = sorvel::LengthUnit::kInches;
    }
  }
  const sorvel::DesignState design = WhistleDesign();
  sorvel::HoleLayout layout;
  sorvel::SolveHolePositions(design, sorvel::SoundSpeed, layout);
  const sorvel::TubeMeasures tube = sorvel::MeasureTube(design, layout);

  const sorvel::TubeDrawing drawing = sorvel::DrawTube(tube, spoken);
  const QImage picture = sorvel::RenderFigure(drawing.figure, 1600.0 / drawing.figure.width);
  const QString drawingPath = folder + "/drawing.png";
  if (!picture.save(drawingPath)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(drawingPath));
    return 1;
  }

  // The second page, where most tone holes are, at 150 dots an inch.
  const std::vector<sorvel::TemplatePage> pages = sorvel::LayOutDrillingTemplate(
      tube,
      {sorvel::LandscapePaper(sorvel::PaperSize::kA4),
       spoken.language == sorvel::Language::kEnglish ? "2026-12-22" : "22.12.2026"},
      spoken);
  const sorvel::TemplatePage& page = pages.size() > 1 ? pages[1] : pages[0];
  const double pixelsPerMm = 150.0 / 25.4;
  QImage sheet(static_cast<int>(page.figure.width * pixelsPerMm),
               static_cast<int>(page.figure.height * pixelsPerMm), QImage::Format_RGB32);
  // 150 dots an inch said in the file too, so that the picture prints at the page's size.
  sheet.setDotsPerMeterX(static_cast<int>(std::lround(pixelsPerMm * 1000.0)));
  sheet.setDotsPerMeterY(static_cast<int>(std::lround(pixelsPerMm * 1000.0)));
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  sorvel::PaintTemplatePage(painter, page, pixelsPerMm);
  painter.end();
  const QString pagePath = folder + "/template-page.png";
  if (!sheet.save(pagePath)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(pagePath));
    return 1;
  }
  return 0;
}
