#include "ui/pages/SpeedButton.h"

#include <QShortcut>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/pages/Glyphs.h"

namespace sorvel {

namespace {
constexpr int kPictureToCaption = 4;
}  // namespace

SpeedButton::SpeedButton(const QIcon& picture, QWidget* parent) : QToolButton(parent) {
  setIcon(picture);
  setIconSize(QSize(kSpeedButtonPictureSize, kSpeedButtonPictureSize));
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::SetCaption(const QString& caption) {
  setText(caption);
  SetToolTip();
}

void SpeedButton::SetPageShortcut(const QKeySequence& keys, QWidget* page) {
  // A shortcut of the window's kind, but the page's own: it is live only while the page is
  // visible, so the same keys may mean something else on another page.
  auto* shortcut = new QShortcut(keys, page);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, &QToolButton::click);
  keys_ = keys;
  SetToolTip();
}

void SpeedButton::SetToolTip() {
  if (keys_.isEmpty()) {
    return;
  }
  setToolTip(text() + QStringLiteral(" (") + keys_.toString(QKeySequence::PortableText) +
             QStringLiteral(")"));
}

void SpeedButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);

  // The style draws the button's face and edge; the picture and caption are placed here, as
  // one centred group, which a tool button of the style would push to the left.
  QStyleOptionToolButton face = option;
  face.text.clear();
  face.icon = QIcon();
  painter.drawComplexControl(QStyle::CC_ToolButton, face);

  const QIcon::Mode mode = !isEnabled()                                    ? QIcon::Disabled
                           : (option.state & QStyle::State_MouseOver) != 0 ? QIcon::Active
                                                                           : QIcon::Normal;
  const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatio(), mode);
  const int captionWidth = option.fontMetrics.horizontalAdvance(text());
  const int groupWidth = iconSize().width() + kPictureToCaption + captionWidth;
  // Pressed, the contents move a pixel down and right with the face.
  const int shift = isDown() ? 1 : 0;
  const int left = (width() - groupWidth) / 2 + shift;
  const int top = (height() - iconSize().height()) / 2 + shift;
  painter.drawPixmap(left, top, picture);
  const QRect captionArea(left + iconSize().width() + kPictureToCaption, shift, captionWidth,
                          height());
  painter.drawItemText(captionArea, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                       text(), QPalette::ButtonText);
}

}  // namespace sorvel
