// The calculation's messages are English, as the program's error box shows them; the sweep
// window's note says a point's error in Russian, by what the error is.
#pragma once

#include <QString>
#include <cstddef>

#include "calc/sweep_run.h"

namespace terrak {

// A rejected real text "x" -> "«x» не является числом", a division by zero -> "деление на ноль";
// an error of no kind it knows keeps its own message. Empty for a point that ran through.
QString RussianMessage(const SweepPoint& point);

// A count as Russian text writes it: from five digits on, its thousands apart by a no-break
// space, so that it never breaks across lines: 9901 -> "9901", 10000 -> "10 000".
QString CountText(std::size_t count);

}  // namespace terrak
