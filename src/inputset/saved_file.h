// The saved input set, a ".terrak" file: one JSON object holding every key (docs/input-sets.md).
// Written and read here only, by the same rules wherever a file is opened: the window's File
// menu and terrak-batch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "inputset/input_set.h"

namespace terrak {

inline constexpr std::string_view kFormatName = "terrak-input-set";
// Version 2 added the protection level and the object's name, version 3 the norm on the
// resistance and what it applies to; an older file opens without what it lacks: no level, an
// empty name, no norm.
inline constexpr int kFormatVersion = 3;
// Far above any real input set (under a kilobyte); a larger file is refused unread.
inline constexpr std::int64_t kMaxSavedFileBytes = 1 << 20;

// The file's bytes: UTF-8, the texts as they stand in the set with its decimal mark.
std::string WriteSavedFile(const InputSet& set);

// The set in a file's bytes, its texts turned into `mark`. Every key of its version must be
// there: the format's name and a version from 1 to kFormatVersion, the decimal mark, every input
// as a text in quotes, every choice by its item's name, every switch as true or false; from
// version 2 the protection level by its name and the object's name as a text; from version 3
// the norm as a text (empty, or a positive number in the file's decimal mark) and what it
// applies to by its name. Other keys are passed over. A byte order mark at the start is allowed.
// Throws InputSetProblem.
InputSet ReadSavedFile(std::string_view bytes, char mark);

// The rules for "format" and "version", also where a row names them. Throw InputSetProblem
// (NotInputSet; BadVersion, NewerVersion). A version is a whole number written as JSON writes
// numbers ("1", "2", "1.0"); the one read is returned.
void CheckFormatName(std::string_view name);
int CheckFormatVersion(std::string_view number);

}  // namespace terrak
