// The program's own pictures, built into it as resources.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace terrak {

// The About window's picture, 161 x 191: a lightning rod, its down conductor and the grounding
// electrode in the soil.
QPixmap AboutPicture();

// The application icon, 32 x 32 in 16 colours; the main window shows it too.
QIcon ApplicationIcon();

}  // namespace terrak
