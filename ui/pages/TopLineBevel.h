// A bevel that is one sunken line along its top edge, dividing the about page.
#pragma once

#include <QFrame>

namespace sorvel {

class TopLineBevel : public QFrame {
  Q_OBJECT

 public:
  explicit TopLineBevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvel
