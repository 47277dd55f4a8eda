#include "batch/options/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "batch/exit_status.h"
#include "batch/options/help_footer.h"
#include "terrak_version.h"

namespace terrak::batch {

std::optional<int> ParseCommandLine(int argc, char** argv, Options& options) {
  CLI::App app{
      "Runs the calculation of Terrak's window over many input sets: each row of the input "
      "is one press of \"Рассчитать\", and its output row holds the texts the window would "
      "show. Reads standard input and writes standard output when no file is named.",
      "terrak-batch"};
  app.footer(HelpFooter());
  // On Windows CLI11 would take "/data/in.csv" for an option "/data": the options are the same
  // everywhere, and a path may start with a slash there too.
  app.allow_windows_style_options(false);
  app.set_version_flag("--version", std::string("terrak-batch ") + kVersion);
  app.add_option("files", options.files,
                 "Input files: .csv, .jsonl or saved input sets (.terrak); - is standard input");
  app.add_option("-o,--output", options.output,
                 "Output file (.csv or .jsonl), written whole or not at all");
  app.add_option("--from", options.from, "Format of standard input and of unnamed files")
      ->check(CLI::IsMember({"csv", "jsonl", "terrak"}));
  app.add_option("--to", options.to, "Format of the output")
      ->check(CLI::IsMember({"csv", "jsonl"}));
  app.add_option("--decimal-mark", options.decimal_mark,
                 "Decimal mark of the texts (default: the locale's)")
      ->check(CLI::IsMember({",", "."}));
  app.add_option("--separator", options.separator,
                 "CSV separator, one character or 'tab' (default: ';' with the mark ',', else ',')")
      ->check([](const std::string& value) -> std::string {
        if (value == "tab" || value == "\\t") return "";
        if (value.size() != 1 || value == "\"" || value == "\n" || value == "\r") {
          return "the separator is one character other than a quote or a line break";
        }
        return "";
      });
  app.add_option("--texts", options.texts,
                 "The CSV's results: numbers, as a spreadsheet of the file's decimal mark reads "
                 "them (default), or window, exactly as the window shows them (as JSON Lines "
                 "always has them)")
      ->check(CLI::IsMember({"numbers", "window"}));
  app.add_option("--sweep", options.sweeps,
                 "NAME=FROM:TO:STEP: run over a grid of values of a number input around one "
                 "input set (repeatable: the product of the ranges)")
      // One argument each time, so that files may follow it in any order.
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_option("-j,--jobs", options.jobs, "Threads that compute (default: all cores)")
      ->check(CLI::Range(1, 1024));
  app.add_flag("-q,--quiet", options.quiet, "No summary and no progress on standard error");
  app.add_option("--columns", options.columns,
                 "The output's columns, separated by commas: keys, the input's own columns, "
                 "and the groups inputs, results, checks (default: all, with the input's own "
                 "columns in place)");
  app.add_option("--encoding", options.encoding,
                 "Encoding of the CSV and JSON Lines read and written: utf-8 (default) or cp1251 "
                 "(windows-1251), as a Russian Windows spreadsheet saves CSV");
  app.add_flag("--strict", options.strict,
               "Refuse a column that names no key instead of carrying it through");
  app.add_flag("--keep-going", options.keep_going,
               "A row with a value that cannot be read becomes a failed row instead of stopping "
               "the run");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {
      app.exit(e);  // --help or --version
      return kAllRowsOk;
    }
    std::fprintf(stderr, "terrak-batch: %s\nterrak-batch: see terrak-batch --help\n", e.what());
    return kBadUsage;
  }
  return std::nullopt;
}

}  // namespace terrak::batch
