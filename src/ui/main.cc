// terrak: the grounding electrode calculator.
#include "ui/application.h"

int main(int argc, char** argv) {
  return terrak::RunTerrak(argc, argv);
}
