// Whether a person sits at standard input or standard error. On Windows the console is asked
// itself: the C runtime's isatty is true for the NUL device too, and trusts what the program
// that started it says of its standard handles (Wine's cmd hands on its own, so that a file
// redirected with "<" was taken for a terminal and a sweep ignored the rows piped into it).
#pragma once

namespace terrak::batch {

// Standard input is a terminal, not a file, a pipe or NUL.
bool InputIsTerminal();
// Standard error is a terminal that takes the progress line's "\r" and "\033[K" (on Windows a
// console whose escape sequences could be turned on).
bool ErrorIsTerminal();

}  // namespace terrak::batch
