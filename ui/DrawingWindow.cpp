/*
 * Shows the tube drawing built from the calculation record and lets it be copied or saved as SVG
 * or PNG. Refresh is the one place that rebuilds the drawing, its availability and the note; it
 * runs once at construction and again through the record's follower. The canvas keeps no drawing
 * of its own but asks the window for it at each paint. Screen, clipboard and files all go through
 * the same ink choice, so an outdated drawing is grey in each of them.
 */
#include "ui/DrawingWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "sheets/TubeMeasures.h"
#include "ui/MessageBoxes.h"
#include "ui/TemplatePainter.h"

namespace sorvel {

namespace {

// A saved picture is about two thousand pixels across, sharp enough for print or a forum.
constexpr double kPictureWidth = 2000.0;
const QColor kOldInk(150, 150, 150);

// Whatever is not current gets the grey. The canvas replaces the zero line thickness with one
// suited to the screen; the copied and saved pictures keep it.
FigureInk InkFor(LayoutAvailability shown) {
  return {shown == LayoutAvailability::kCurrent ? QColor(Qt::black) : kOldInk, 0.0};
}

}  // namespace

// The drawing scaled to the window, the whole tube always in view.
class DrawingCanvas : public QWidget {
 public:
  explicit DrawingCanvas(const DrawingWindow& window) : QWidget(nullptr), window_(window) {
    setObjectName(QStringLiteral("DrawingCanvas"));
    setMinimumSize(320, 160);
    // Needed for Qt to fill the widget with the palette's window colour, set to white below;
    // paintEvent itself paints no background.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    const TubeDrawing* drawing = window_.Drawing();
    if (drawing == nullptr) {
      return;
    }
    QPainter painter(this);
    // Leaves a margin of four pixels on each side of the figure.
    const QTransform fit = FitFigure(drawing->figure, QRectF(rect()).adjusted(4, 4, -4, -4));
    painter.setTransform(fit);
    // The painter works in figure units, so one pixel is the inverse of the scale: at 0.5 pixels a
    // unit the thinnest line is 2 units. A zero scale is kept out of the division.
    FigureInk ink = InkFor(window_.Shown());
    // One device pixel at least, whatever the scale.
    ink.thinnestLine = fit.m11() > 0.0 ? 1.0 / fit.m11() : 0.0;
    PaintFigure(painter, drawing->figure, ink);
  }

 private:
  const DrawingWindow& window_;
};

DrawingWindow::DrawingWindow(CalculationRecord& record, QWidget* parent)
    : QWidget(parent, Qt::Window), record_(record) {
  setObjectName(QStringLiteral("DrawingWindow"));
  setWindowTitle(QStringLiteral("Чертёж трубы"));
  resize(900, 420);

  copy_ = new QAction(QStringLiteral("Копировать рисунок"), this);
  copy_->setObjectName(QStringLiteral("ActionCopyDrawing"));
  copy_->setShortcut(QKeySequence::Copy);
  saveSvg_ = new QAction(QStringLiteral("Сохранить в SVG…"), this);
  saveSvg_->setObjectName(QStringLiteral("ActionSaveDrawingSvg"));
  savePng_ = new QAction(QStringLiteral("Сохранить в PNG…"), this);
  savePng_->setObjectName(QStringLiteral("ActionSaveDrawingPng"));
  connect(copy_, &QAction::triggered, this, [this] { CopyPicture(); });
  connect(saveSvg_, &QAction::triggered, this, [this] { AskAndSaveSvg(); });
  connect(savePng_, &QAction::triggered, this, [this] { AskAndSavePng(); });

  auto* buttons = new QHBoxLayout;
  for (QAction* action : {copy_, saveSvg_, savePng_}) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    buttons->addWidget(button);
  }
  buttons->addStretch();

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("DrawingNote"));
  note_->setWordWrap(true);

  canvas_ = new DrawingCanvas(*this);
  // The canvas is built without a parent, so this is what gives the window ownership of it.
  canvas_->setParent(this);
  // The buttons and the context menu share the same actions, so enabling or disabling one in
  // Refresh acts on both.
  canvas_->addActions({copy_, saveSvg_, savePng_});
  canvas_->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(note_);
  layout->addWidget(canvas_, 1);

  // Comes last because Refresh uses the note, the actions and the canvas, which must exist by
  // then.
  follower_.emplace(record_, [this] { Refresh(); });
  Refresh();
}

DrawingWindow::~DrawingWindow() = default;

// Replaces the drawing, so a pointer got earlier from Drawing() must not be kept across a call.
void DrawingWindow::Refresh() {
  shown_ = AvailabilityOf(record_);
  drawing_.reset();
  if (const SolvedDesign* solved = record_.LastSolved()) {
    drawing_ = DrawTube(MeasureTube(solved->design, solved->layout));
    if (shown_ == LayoutAvailability::kOutOfDate) {
      // Written into the picture too, so a copy or a saved file cannot pass for current.
      DrawnFigure& f = drawing_->figure;
      const double ht = drawing_->frame.textHeight;
      // The line is placed from the old height, and only then does the figure grow to hold it:
      // with a height of 40 and text of 3, it goes at 37.6 and the height becomes 43.
      f.Text({{2.0 * ht, f.height - 0.8 * ht},
              kOutOfDateDrawingNote,
              ht,
              TextAlign::kStart,
              false,
              true});
      f.height += ht;
    }
  }
  const std::optional<std::string> reason = LayoutUnavailableReason(record_);
  note_->setText(reason ? QString::fromStdString(*reason) : QString());
  // The note depends on the reason, not on the drawing, so the two can be seen together.
  note_->setVisible(reason.has_value());
  for (QAction* action : {copy_, saveSvg_, savePng_}) {
    action->setEnabled(drawing_.has_value());
  }
  // Only schedules a repaint, which then finds the drawing and its availability already in step.
  canvas_->update();
}

QImage DrawingWindow::Picture(double pixelsPerMm) const {
  if (!drawing_) {
    return {};
  }
  return RenderFigure(drawing_->figure, pixelsPerMm, InkFor(shown_));
}

bool DrawingWindow::SaveSvg(const QString& path) const {
  if (!drawing_) {
    return false;
  }
  const DrawnFigure& f = drawing_->figure;
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setTitle(QStringLiteral("Чертёж трубы"));
  // One SVG unit a millimetre, and the size in millimetres, so it opens true to scale.
  svg.setViewBox(QRectF(0.0, 0.0, f.width, f.height));
  // The size in tenths of a millimetre at 254 dots an inch: the file says its size in mm.
  svg.setSize(QSize(static_cast<int>(std::ceil(f.width * 10.0)),
                    static_cast<int>(std::ceil(f.height * 10.0))));
  // A width of 300.25 mm gives 3002.5, rounded up to 3003 dots, which reads as 300.3 mm; rounding
  // up keeps the edge from being cut.
  svg.setResolution(254);
  QPainter painter;
  if (!painter.begin(&svg)) {
    return false;
  }
  painter.fillRect(QRectF(0.0, 0.0, f.width, f.height), Qt::white);
  PaintFigure(painter, f, InkFor(shown_));
  // Ended explicitly so that the result can be returned; the painter's destructor would drop it.
  return painter.end();
}

bool DrawingWindow::SavePng(const QString& path) const {
  if (!drawing_) {
    return false;
  }
  // The scale comes from the width alone and the height follows: a figure 400 mm wide gets 5
  // pixels a millimetre.
  return Picture(kPictureWidth / drawing_->figure.width).save(path, "PNG");
}

void DrawingWindow::CopyPicture() const {
  if (drawing_) {
    QApplication::clipboard()->setImage(Picture(kPictureWidth / drawing_->figure.width));
  }
}

void DrawingWindow::AskAndSaveSvg() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить чертёж"),
                                                    QStringLiteral("чертёж-трубы.svg"),
                                                    QStringLiteral("Рисунок SVG (*.svg)"));
  // An empty path means the dialog was cancelled, which passes without a message.
  if (!path.isEmpty() && !SaveSvg(path)) {
    ShowPlainMessage(this, "Не удалось записать файл " + path.toStdString() + " !");
  }
}

void DrawingWindow::AskAndSavePng() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить чертёж"),
                                                    QStringLiteral("чертёж-трубы.png"),
                                                    QStringLiteral("Рисунок PNG (*.png)"));
  if (!path.isEmpty() && !SavePng(path)) {
    ShowPlainMessage(this, "Не удалось записать файл " + path.toStdString() + " !");
  }
}

}  // namespace sorvel
