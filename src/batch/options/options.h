// The command line as typed: each option's text, before the options are checked together.
#pragma once

#include <string>
#include <vector>

namespace terrak::batch {

struct Options {
  std::vector<std::string> files;  // "-" is standard input
  std::string output;
  std::string from;
  std::string to;
  std::string decimal_mark;
  std::string separator;
  std::string texts;
  std::vector<std::string> sweeps;
  std::string columns;
  std::string encoding;
  int jobs = 0;
  bool quiet = false;
  bool strict = false;
  bool keep_going = false;
};

}  // namespace terrak::batch
