// A result field that the last calculation did not write, or whose inputs were edited since, is
// shown dimmed: the text stays, only its colour fades, so nobody copies it as current.
#pragma once

class QLineEdit;

namespace terrak {

void ShowStale(QLineEdit* field, bool stale);
bool IsShownStale(const QLineEdit* field);

}  // namespace terrak
