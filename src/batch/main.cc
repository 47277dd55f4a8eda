// terrak-batch: the window's calculation over many input sets, from CSV, JSON Lines or saved
// input sets to CSV or JSON Lines. src/batch/README.md shows the way of a row through it.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include "batch/tool.h"
#include "numtext/extended.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // The same bytes as on Linux: no "\r" added before a line break, none taken away.
  for (std::FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
#endif
  terrak::ResetArithmetic();
  return terrak::batch::Main(argc, argv);
}
