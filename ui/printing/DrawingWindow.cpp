#include "ui/printing/DrawingWindow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include "sheets/drawing/FigurePens.h"
#include "sheets/drawing/FigureSvg.h"
#include "sheets/drawing/TubeMeasures.h"
#include "ui/MessageBoxes.h"
#include "ui/WindowLanguage.h"
#include "ui/files/DesignFileActions.h"
#include "ui/files/WholeFile.h"
#include "ui/printing/TemplatePainter.h"

namespace sorvel {

namespace {

// A saved picture is about two thousand pixels across, sharp enough for print or a forum.
constexpr double kPictureWidth = 2000.0;

FigureInk InkFor(LayoutAvailability shown) {
  return {ColourOf(LayoutInk(shown)), 0.0};
}

}  // namespace

// The drawing scaled to the window, the whole tube always in view.
class DrawingCanvas : public QWidget {
 public:
  explicit DrawingCanvas(const DrawingWindow& window) : QWidget(nullptr), window_(window) {
    setObjectName(QStringLiteral("DrawingCanvas"));
    setMinimumSize(320, 160);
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
    const QTransform fit = FitFigure(drawing->figure, QRectF(rect()).adjusted(4, 4, -4, -4));
    painter.setTransform(fit);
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
  if (parent != nullptr) {
    files_ = parent->findChild<DesignFileActions*>(QString(), Qt::FindDirectChildrenOnly);
  }
  askSavePath = [this](const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("DrawingWindow", "Сохранить чертёж"), suggested, filter);
  };
  resize(kWishedSize);

  copy_ = new QAction(this);
  copy_->setObjectName(QStringLiteral("ActionCopyDrawing"));
  copy_->setShortcut(QKeySequence::Copy);
  saveSvg_ = new QAction(this);
  saveSvg_->setObjectName(QStringLiteral("ActionSaveDrawingSvg"));
  savePng_ = new QAction(this);
  savePng_->setObjectName(QStringLiteral("ActionSaveDrawingPng"));
  connect(copy_, &QAction::triggered, this, [this] { CopyPicture(); });
  connect(saveSvg_, &QAction::triggered, this, [this] {
    AskAndSave(QStringLiteral(".svg"),
               QCoreApplication::translate("DrawingWindow", "Рисунок SVG (*.svg)"),
               &DrawingWindow::SaveSvg);
  });
  connect(savePng_, &QAction::triggered, this, [this] {
    AskAndSave(QStringLiteral(".png"),
               QCoreApplication::translate("DrawingWindow", "Рисунок PNG (*.png)"),
               &DrawingWindow::SavePng);
  });

  auto* buttons = new QHBoxLayout;
  for (QAction* action : {copy_, saveSvg_, savePng_}) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    buttons->addWidget(button);
  }
  buttons->addStretch();

  saved_ = new QLabel(this);
  saved_->setObjectName(QStringLiteral("DrawingSaved"));
  saved_->setTextFormat(Qt::PlainText);
  saved_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  saved_->hide();

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("DrawingNote"));
  note_->setWordWrap(true);

  canvas_ = new DrawingCanvas(*this);
  canvas_->setParent(this);
  canvas_->addActions({copy_, saveSvg_, savePng_});
  canvas_->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(note_);
  layout->addWidget(saved_);
  layout->addWidget(canvas_, 1);

  follower_.emplace(record_, [this] { Refresh(); });
  // The figure's words and lengths are the sheets', drawn anew in the language or the unit the
  // maker switches to; the window's own words come from its catalogue.
  FollowLanguage(this, [this] {
    setWindowTitle(QCoreApplication::translate("DrawingWindow", "Чертёж трубы"));
    copy_->setText(QCoreApplication::translate("DrawingWindow", "Копировать рисунок"));
    saveSvg_->setText(QCoreApplication::translate("DrawingWindow", "Сохранить в SVG…"));
    savePng_->setText(QCoreApplication::translate("DrawingWindow", "Сохранить в PNG…"));
    Refresh();
  });
  FollowUnit(this, [this] { Refresh(); });
}

DrawingWindow::~DrawingWindow() = default;

void DrawingWindow::Refresh() {
  shown_ = AvailabilityOf(record_);
  drawing_.reset();
  if (const SolvedDesign* solved = record_.LastSolved()) {
    drawing_ = DrawTube(MeasureTube(solved->design, solved->layout), WindowSpoken());
    if (shown_ == LayoutAvailability::kOutOfDate) {
      // Written into the picture too, so a copy or a saved file cannot pass for current.
      DrawnFigure& f = drawing_->figure;
      const double ht = drawing_->frame.textHeight;
      f.Text({{2.0 * ht, f.height - 0.8 * ht},
              OutOfDateDrawingNote(WindowSpoken().language),
              ht,
              TextAlign::kStart,
              false,
              true});
      f.height += ht;
    }
  }
  const std::optional<std::string> reason =
      LayoutUnavailableReason(record_, WindowSpoken().language);
  note_->setText(reason ? QString::fromStdString(*reason) : QString());
  note_->setVisible(reason.has_value());
  for (QAction* action : {copy_, saveSvg_, savePng_}) {
    action->setEnabled(drawing_.has_value());
  }
  canvas_->update();
}

QImage DrawingWindow::Picture(double pixelsPerMm) const {
  if (!drawing_) {
    return {};
  }
  return RenderFigure(drawing_->figure, pixelsPerMm, InkFor(shown_));
}

// Both files are made in memory and reach the disk in one counted write (ui/files/WholeFile.h), so
// that a disk that refuses part of it leaves the earlier file as it was.
bool DrawingWindow::SaveSvg(const QString& path) const {
  if (!drawing_) {
    return false;
  }
  // The picture is named as the window is, in the language the window speaks.
  const std::string svg =
      FigureSvg(drawing_->figure, windowTitle().toStdString(), LayoutInk(shown_));
  return ReplaceFileWith(path, QByteArray::fromStdString(svg));
}

bool DrawingWindow::SavePng(const QString& path) const {
  if (!drawing_) {
    return false;
  }
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(Picture(kPictureWidth / drawing_->figure.width))) {
      return false;
    }
  }
  return ReplaceFileWith(path, bytes);
}

void DrawingWindow::CopyPicture() const {
  if (drawing_) {
    QApplication::clipboard()->setImage(Picture(kPictureWidth / drawing_->figure.width));
  }
}

void DrawingWindow::AskAndSave(const QString& suffix, const QString& filter,
                               bool (DrawingWindow::*save)(const QString&) const) {
  const QString folder = files_
                             ? files_->DialogFolder()
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString name = files_ ? files_->DesignBaseName()
                              : QCoreApplication::translate("DrawingWindow", "чертёж-трубы");
  QString path = askSavePath(folder + QLatin1Char('/') + name + suffix, filter);
  if (path.isEmpty()) {
    return;
  }
  if (files_) {
    files_->RememberFolder(path);
  }
  // A dialog that adds no suffix of its own still gives a file that opens as a picture.
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
    path += suffix;
  }
  if (!(this->*save)(path)) {
    ShowPlainMessage(this, WriteFailureText(path));
    return;
  }
  saved_->setText(WrittenText(path));
  saved_->show();
}

}  // namespace sorvel
