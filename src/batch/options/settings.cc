#include "batch/options/settings.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "batch/errors.h"
#include "batch/options/formats.h"
#include "batch/options/sweep_option.h"
#include "numtext/numtext.h"

namespace terrak::batch {

ToolSettings SettingsOf(const Options& options) {
  ToolSettings settings;
  const char mark =
      options.decimal_mark.empty() ? DecimalMarkFromLocale() : options.decimal_mark[0];
  settings.decimal_mark = mark;
  char separator = mark == ',' ? ';' : ',';
  if (options.separator == "tab" || options.separator == "\\t") {
    separator = '\t';
  } else if (!options.separator.empty()) {
    separator = options.separator[0];
  }
  settings.separator = separator;

  if (!options.encoding.empty()) {
    const std::optional<TextEncoding> encoding = EncodingOfName(options.encoding);
    if (!encoding) {
      throw UsageError("--encoding " + options.encoding +
                       ": not an encoding this tool knows (utf-8, cp1251 or windows-1251)");
    }
    settings.encoding = *encoding;
  }
  for (const std::string& path : options.files) {
    settings.files.push_back({path, InputFormat(path, options.from), {}, settings.encoding});
  }

  OutputStyle style{TextFormat::Csv, separator};
  if (!options.to.empty()) {
    style.format = *FormatOfName(options.to);
  } else if (!options.output.empty() && options.output != "-") {
    const std::optional<TextFormat> format = FormatOfPath(options.output);
    if (!format || *format == TextFormat::SavedFile) {
      throw UsageError("cannot tell the format of '" + options.output + "' by its name: use --to");
    }
    style.format = *format;
  }
  // A CSV's numbers as a spreadsheet reads them, in the mark of its inputs, so that the file
  // reads back with the same settings; JSON Lines keeps the window's texts.
  style.decimal_mark = mark;
  if (options.texts == "window") {
    style.numbers = NumberTexts::Window;
  } else if (style.format == TextFormat::Csv) {
    style.numbers = NumberTexts::Spreadsheet;
  } else if (options.texts == "numbers") {
    throw UsageError("--texts numbers: JSON Lines holds the window's texts; numbers are for CSV");
  }
  settings.style = style;

  std::vector<SweptInput>& ranges = settings.sweeps;
  for (const std::string& spec : options.sweeps) {
    ranges.push_back(ParseSweep(spec));
    for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
      if (ranges[i].field == ranges.back().field) {
        throw UsageError("--sweep " + spec + ": that input is swept twice");
      }
    }
  }
  settings.standard_input_format = InputFormat("-", options.from);
  // Without files, the rows come from standard input; a sweep reads it only when rows come on it
  // (tool_run.cc), else it runs around the defaults.
  if (ranges.empty() && settings.files.empty()) {
    settings.files.push_back({"-", InputFormat("-", options.from), {}, settings.encoding});
  }

  settings.output = options.output;
  settings.threads = options.jobs > 0
                         ? options.jobs
                         : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  settings.quiet = options.quiet;
  settings.strict = options.strict;
  settings.keep_going = options.keep_going;
  settings.columns = options.columns;
  return settings;
}

}  // namespace terrak::batch
