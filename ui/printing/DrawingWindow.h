// The window with the drawing of the tube: the last calculation's layout to scale, kept up
// to date with every calculation.
//
// It watches the calculation record. New results redraw it; results gone out of date stay
// drawn in grey under a line that says so, because a maker comparing with a tube already
// marked still wants them; with no results at all it only says why. The picture can be
// copied, or saved as SVG or PNG, from the buttons or the drawing's context menu; a saved
// file is true to scale, and a file that cannot be written whole is not written at all.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "sheets/drawing/TubeDrawing.h"
#include "sheets/pages/CalculationRecord.h"
#include "sheets/pages/LayoutAvailability.h"

class QAction;
class QLabel;

namespace sorvel {

class DesignFileActions;
class DrawingCanvas;

class DrawingWindow : public QWidget {
  Q_OBJECT

 public:
  // The size it opens at: the tube's length across, its holes large enough to read.
  static constexpr QSize kWishedSize{900, 420};
  QSize WishedSize() const { return kWishedSize; }
  // Under a window that keeps designs (ui/files/DesignFileActions.h), the save dialogs start where
  // that window's do and suggest the design's name.
  explicit DrawingWindow(CalculationRecord& record, QWidget* parent = nullptr);
  ~DrawingWindow() override;

  // The file to save the picture to, starting from `suggested`, among the files `filter`
  // shows; empty when the maker cancels. A file dialog unless a test puts something else here.
  std::function<QString(const QString& suggested, const QString& filter)> askSavePath;

  LayoutAvailability Shown() const { return shown_; }
  // The drawing as shown, with the out-of-date line when it is old; nothing when there are no
  // results.
  const TubeDrawing* Drawing() const { return drawing_ ? &*drawing_ : nullptr; }

  // The picture at `pixelsPerMm` of the tube; a null image when there is nothing drawn.
  QImage Picture(double pixelsPerMm) const;
  // Each writes the drawing whole to `path`: false, and the file as it was, when it cannot.
  bool SaveSvg(const QString& path) const;
  bool SavePng(const QString& path) const;
  void CopyPicture() const;

 private:
  void Refresh();
  // Asks for a file with `suffix` and saves to it with `save`, telling the maker when it fails.
  void AskAndSave(const QString& suffix, const QString& filter,
                  bool (DrawingWindow::*save)(const QString&) const);

  CalculationRecord& record_;
  QPointer<DesignFileActions> files_;
  LayoutAvailability shown_ = LayoutAvailability::kNone;
  std::optional<TubeDrawing> drawing_;
  QLabel* note_ = nullptr;
  // Where the last picture was saved, under the buttons that save it.
  QLabel* saved_ = nullptr;
  DrawingCanvas* canvas_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* saveSvg_ = nullptr;
  QAction* savePng_ = nullptr;
  std::optional<CalculationFollower> follower_;
};

}  // namespace sorvel
