// Texts as a person can read them: characters that would draw as nothing, as a blank or as a
// line break are written out as escapes, in the fields and in the error box alike.
#pragma once

#include <QString>

namespace terrak {

// Control characters become "\t", "\n", "\r" or "\u0000"-style escapes, as do line and
// paragraph separators and UTF-16 surrogates without their partner; everything else, a
// backslash included, stays as it is. "a\tb" -> "a\\tb", u"\xd800" -> "\\ud800".
QString VisibleText(const QString& text);

}  // namespace terrak
