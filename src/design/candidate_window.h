// The window in memory that a candidate runs on: the one place the search names the in-memory
// window. The search itself uses only the InputWindow operations.
#pragma once

#include "calc/memory_window.h"
#include "inputset/input_set.h"

namespace terrak {

using CandidateWindow = MemoryWindow;

// A window holding the site; its texts must be written with the decimal mark in force.
CandidateWindow SiteWindow(const InputSet& site);

}  // namespace terrak
