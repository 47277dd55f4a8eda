// The Russian message of a method check, with the run's numbers written with the decimal mark
// in force, as the window writes its inputs: "Луч L = 1 м короче 2h = 1,6 м ...". The numbers
// are MessageNumber's (numtext/numtext.h), the resistances OhmsText's (calc/ohms_text.h).
#pragma once

#include <string>

#include "calc/method_checks.h"
#include "numtext/numtext.h"

namespace terrak {

std::string CheckMessage(const MethodCheck& check);
// The same with `mark` as the point: a report written after the regional settings changed keeps
// its run's mark.
std::string CheckMessage(const MethodCheck& check, char mark);

}  // namespace terrak
