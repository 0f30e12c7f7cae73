#include "ui/pages/DiagnosisNote.h"

#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace sorvel {

namespace {
// Room from the sheet's edges, so that the note reads as lying over the sheet.
constexpr int kMargin = 8;
}  // namespace

DiagnosisNote::DiagnosisNote(QWidget* sheet) : QFrame(sheet), text_(new QLabel(this)) {
  setObjectName(QStringLiteral("DiagnosisNote"));
  // A tooltip's colours and a plain edge: a remark, not a control.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  text_->setTextFormat(Qt::PlainText);
  text_->setForegroundRole(QPalette::ToolTipText);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->addWidget(text_);
  // Esc puts the note away while it is shown, wherever the focus is in the window.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::hide);
  hide();
}

void DiagnosisNote::ShowText(const QString& text) {
  text_->setText(text);
  adjustSize();
  const QWidget* sheet = parentWidget();
  const int width = std::min(sizeHint().width(), sheet->width() - 2 * kMargin);
  resize(width, sizeHint().height());
  move(kMargin, sheet->height() - height() - kMargin);
  show();
  raise();
}

QString DiagnosisNote::Text() const {
  return text_->text();
}

void DiagnosisNote::mousePressEvent(QMouseEvent* event) {
  event->accept();
  hide();
}

}  // namespace sorvel
