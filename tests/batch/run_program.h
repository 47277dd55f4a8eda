// Runs the real terrak-batch in a folder, with standard input from bytes, and keeps what it
// writes and its exit status.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <string>

#include "temp_folder.h"

namespace terrak::batch {

struct ProgramRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

#ifdef _WIN32
// The build puts the program beside the tests' own.
inline std::string BatchProgram() {
  char path[MAX_PATH];
  const DWORD size = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string program(path, size);
  return program.substr(0, program.find_last_of("\\/") + 1) + "terrak-batch.exe";
}
#endif

// `arguments` go through the shell (cmd on Windows); `locale` is the LANG it sees (LC_ALL and
// LC_NUMERIC unset), on POSIX only.
inline ProgramRun RunProgram(const TempFolder& folder, const std::string& arguments,
                             const std::string& input = "", const std::string& locale = "C") {
  const std::string in = folder.Write(".stdin", input);
  ProgramRun run;
#ifdef _WIN32
  (void)locale;
  const std::string command = "cd /d \"" + folder.Name() + "\" && \"" + BatchProgram() + "\" " +
                              arguments + " < .stdin > .stdout 2> .stderr";
  run.exit_code = std::system(command.c_str());
#else
  const std::string command =
      "cd '" + folder.Name() + "' && env -u LC_ALL -u LC_NUMERIC LANG=" + locale + " '" +
      TERRAK_BATCH_PROGRAM + "' " + arguments + " < .stdin > .stdout 2> .stderr";
  const int status = std::system(command.c_str());
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  run.out = TempFolder::Read(folder / ".stdout");
  run.err = TempFolder::Read(folder / ".stderr");
  return run;
}

#ifndef _WIN32
// A shell script run in the folder, the program's path in $TERRAK_BATCH and the C locale: for
// what RunProgram cannot say, such as a redirection onto an input. Its exit status.
inline int RunScript(const TempFolder& folder, const std::string& script) {
  folder.Write(".script", script);
  const std::string command = "cd '" + folder.Name() +
                              "' && env -u LC_ALL -u LC_NUMERIC LANG=C TERRAK_BATCH='" +
                              TERRAK_BATCH_PROGRAM + "' sh .script";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

}  // namespace terrak::batch
