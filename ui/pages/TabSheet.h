// A page of the page control, whose sheets keep to its edges as the page is laid out.
//
// The sheets are designed against a page of 594 × 405; the page control gives its pages
// whatever room its style leaves, and a sheet aligned to an edge takes the page's full width
// or height there, so that no row or column is cut off by a few pixels of tab frame.
//
// A page may leave its controls to be made the first time it is shown: the window opens on the
// parameters page, and the maker may never look at the others in a session.
#pragma once

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace sorvel {

class TabSheet : public QWidget {
  Q_OBJECT

 public:
  enum class Align {
    Bottom,  // full width, keeps its height, at the bottom edge
    Right,   // full height, keeps its width, at the right edge
    Client,  // the whole page
  };

  explicit TabSheet(QWidget* parent = nullptr);

  // Keeps `control` to the edge from now on.
  void AlignControl(QWidget* control, Align align);

  // `build` makes the page's controls just before the page is first shown, so that they are
  // there, placed and shown with it, before it is painted.
  void BuildWhenFirstShown(std::function<void()> build);

  void setVisible(bool visible) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange(QWidget* control, Align align) const;

  std::vector<std::pair<QWidget*, Align>> aligned_;
  std::function<void()> build_;
};

}  // namespace sorvel
