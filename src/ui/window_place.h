// Where a secondary window of the program opens: beside the main window, not over it, and whole
// inside the screen's available area, shrunk to fit there when it must. Every secondary window
// (the checks panel, the report's preview, the sweep window and any module's window) places
// itself with PlaceBeside when it is first shown; a module compiles window_place.cc in.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace terrak {

// The gap left between the main window and a window beside it.
inline constexpr int kBesideGap = 8;

// The frame of a window of `size` (at least `minimum`, at most `size`) beside `owner`, inside
// `available`: to the right, below, to the left or above, whichever loses least of the window
// to shrinking and to covering the `others` (windows already open beside it), in that order
// when they tie. When no side has room for `minimum`, the window keeps as far from `owner`'s
// middle as `available` lets it. All rectangles are frames in screen coordinates.
QRect BesideRect(const QRect& owner, QSize size, QSize minimum, const QRect& available,
                 const QList<QRect>& others);

// Moves and, where the screen is too small, resizes `window` by BesideRect, beside `owner` on
// the owner's screen, clear of the owner's other windows that are shown. Call it before the
// window is first shown; a window the user has since moved is theirs to keep where it is.
void PlaceBeside(QWidget& window, const QWidget& owner);

}  // namespace terrak
