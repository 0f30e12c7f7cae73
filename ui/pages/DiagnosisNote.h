// A small note over the results sheet: why the design the maker just tried cannot be placed.
//
// Shown by the window once the error box has closed (sheets/pages/DiagnosisNoteText.h), never
// modal: the sheet beneath keeps its texts and its keys. A click on the note or Esc puts it
// away; the window hides it on the next calculation that places the design or the first
// change of an entry. It takes no focus, so the keys stay where the maker left them.
#pragma once

#include <QFrame>

class QLabel;

namespace sorvel {

class DiagnosisNote : public QFrame {
  Q_OBJECT

 public:
  // A child of the sheet, hidden until shown.
  explicit DiagnosisNote(QWidget* sheet);

  // Shows `text` in the lower left-hand part of the sheet, over its empty rows.
  void ShowText(const QString& text);
  QString Text() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QLabel* text_;
};

}  // namespace sorvel
