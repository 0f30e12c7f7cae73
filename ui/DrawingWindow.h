// The window with the drawing of the tube: the last calculation's layout to scale, kept up
// to date with every calculation.
//
// It watches the calculation record. New results redraw it; results gone out of date stay
// drawn in grey under a line that says so, because a maker comparing with a tube already
// marked still wants them; with no results at all it only says why. The picture can be
// copied, or saved as SVG or PNG, from the buttons or the drawing's context menu.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "sheets/CalculationRecord.h"
#include "sheets/LayoutAvailability.h"
#include "sheets/TubeDrawing.h"

class QAction;
class QLabel;

namespace sorvel {

class DrawingCanvas;

class DrawingWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingWindow(CalculationRecord& record, QWidget* parent = nullptr);
  ~DrawingWindow() override;

  LayoutAvailability Shown() const { return shown_; }
  // The drawing as shown, with the out-of-date line when it is old; nothing when there are no
  // results.
  const TubeDrawing* Drawing() const { return drawing_ ? &*drawing_ : nullptr; }

  // The picture at `pixelsPerMm` of the tube; a null image when there is nothing drawn.
  QImage Picture(double pixelsPerMm) const;
  bool SaveSvg(const QString& path) const;
  bool SavePng(const QString& path) const;
  void CopyPicture() const;

 private:
  void Refresh();
  void AskAndSaveSvg();
  void AskAndSavePng();

  CalculationRecord& record_;
  LayoutAvailability shown_ = LayoutAvailability::kNone;
  std::optional<TubeDrawing> drawing_;
  QLabel* note_ = nullptr;
  DrawingCanvas* canvas_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* saveSvg_ = nullptr;
  QAction* savePng_ = nullptr;
  std::optional<CalculationFollower> follower_;
};

}  // namespace sorvel
