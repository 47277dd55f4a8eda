// The font of the program's windows: "MS Sans Serif" at 11 pixels where it is installed,
// otherwise a sans serif of nearly its metrics at the same pixel size, so that every caption
// fits the places laid out for it whatever the screen's density.
#pragma once

#include <QFont>

namespace terrak {

QFont WindowFont();

}  // namespace terrak
