// The points of a sweep as CSV (RFC 4180): the swept input, every result text as the window
// shows it, the message of a point that failed, then the inputs that stayed fixed.
#pragma once

#include <QString>

#include "ui/sweep_module.h"

namespace terrak {

// `separator` is ";" where the decimal mark is a comma, as spreadsheets there expect.
QString SweepCsv(const SweepHost& host, Field input, const SweepRun& run, QChar separator);

}  // namespace terrak
