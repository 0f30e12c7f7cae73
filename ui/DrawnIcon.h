// An icon whose pictures are drawn the first time something shows them, not when the window
// is built: the button pictures sit on a page the maker may never open, and the program's icon
// is wanted only at the one or two sizes a title bar and a task bar ask for.
//
// It answers as an icon made of all its pictures would: a request is served by the smallest
// picture at least as large, else by the largest, scaled down but never up; a mode without a
// picture of its own is made by the style from the normal picture.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

#include <functional>

namespace sorvel {

// `draw` makes the picture at one of `sizes`, each at most once. With `disabledCopy`, the
// disabled picture is made from the normal one by it rather than by the style.
QIcon DrawnIcon(QList<QSize> sizes, std::function<QImage(QSize)> draw,
                std::function<QImage(const QImage&)> disabledCopy = {});

}  // namespace sorvel
