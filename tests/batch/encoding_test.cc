// A CSV saved by a Russian Windows spreadsheet is in Windows-1251: --encoding cp1251 reads it and
// writes the output in it, byte for byte, refusing what the code page cannot say.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace terrak::batch {
namespace {

// The bytes of Windows-1251 by what is known of the code page without its table: ASCII as is,
// А to я from 0xC0 in alphabet order, Ё 0xA8, ё 0xB8, № 0xB9.
std::string Cp1251(std::u16string_view text) {
  std::string bytes;
  for (const char16_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c >= u'А' && c <= u'я') {
      bytes += static_cast<char>(0xC0 + (c - u'А'));
    } else if (c == u'Ё') {
      bytes += '\xA8';
    } else if (c == u'ё') {
      bytes += '\xB8';
    } else if (c == u'№') {
      bytes += '\xB9';
    } else {
      ADD_FAILURE() << "no byte known for U+" << std::hex << static_cast<int>(c);
    }
  }
  return bytes;
}

TEST(Encoding, ARussianSiteNameRoundTripsThroughWindows1251) {
  TempFolder folder;
  const std::string site = Cp1251(u"Подстанция №2, ёлка Ёж");
  ASSERT_EQ(site.substr(0, 2), "\xCF\xEE");  // П, о
  const std::string input = "site,ray_length\r\n\"" + site + "\",5\r\nB,7\r\n";
  const std::string expected =
      "site,total_resistance\n\"" + site + "\",24.48250255\nB,19.01753667\n";

  const ProgramRun piped =
      RunProgram(folder, "--encoding cp1251 --columns site,total_resistance -q", input);
  EXPECT_EQ(piped.exit_code, 0) << piped.err;
  EXPECT_EQ(piped.out, expected);

  folder.Write("export.csv", input);
  const ProgramRun file = RunProgram(
      folder, "export.csv --encoding Windows-1251 --columns site,total_resistance -o out.csv -q");
  EXPECT_EQ(file.exit_code, 0) << file.err;
  EXPECT_EQ(TempFolder::Read(folder / "out.csv"), expected);

  // Read as UTF-8, the same bytes are refused rather than taken for other characters.
  const ProgramRun utf8 = RunProgram(folder, "--encoding UTF-8 --columns site -q", input);
  EXPECT_EQ(utf8.exit_code, 3);
  EXPECT_NE(utf8.err.find("standard input:2: bytes that are not UTF-8"), std::string::npos)
      << utf8.err;
}

TEST(Encoding, TheUnassignedByteIsRefusedOnItsLine) {
  std::string long_input = "site,ray_length\n";
  // Past the first read of the file, which is converted in one piece.
  for (int i = 0; i < 6000; ++i) long_input += "A,5\n";
  long_input += "B\x98,7\n";
  const struct {
    std::string arguments;
    std::string input;
    std::string message;
    std::string out;
  } cases[] = {
      // A quoted field over two lines: the line is counted as the reader counts it.
      {"--columns site", "site,ray_length\n\"A\nB\",5\nC\x98,7\n",
       "standard input:4: ", "site\n\"A\nB\"\n"},
      {"--columns site", "\x98site\nA\n", "standard input:1: ", ""},
      {"--from jsonl --columns ray_length", "{\"ray_length\":\"5\"}\n\n{\"ray_length\":\"\x98\"}\n",
       "standard input:3: ", "ray_length\n5\n"},
      {"--columns site", long_input, "standard input:6002: ", ""},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const ProgramRun run = RunProgram(folder, "--encoding cp1251 -q " + c.arguments, c.input);
    EXPECT_EQ(run.exit_code, 3) << c.message;
    EXPECT_NE(run.err.find(c.message + "byte 0x98, which stands for no character in Windows-1251"),
              std::string::npos)
        << run.err;
    // Every row before the bad byte is written.
    if (c.input != long_input) {
      EXPECT_EQ(run.out, c.out);
    } else {
      EXPECT_EQ(run.out.size(), std::string("site\n").size() + 6000 * std::string("A\n").size());
    }
  }
}

TEST(Encoding, AnUnknownEncodingIsRefused) {
  TempFolder folder;
  const ProgramRun run = RunProgram(folder, "--encoding koi8-r", "ray_length\n5\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("--encoding koi8-r: not an encoding this tool knows"), std::string::npos)
      << run.err;
}

// Whatever comes from a Windows-1251 file can be written back; a JSON escape or a saved input
// set (always UTF-8) can bring a character the code page lacks.
TEST(Encoding, ACharacterTheCodePageLacksStopsTheOutput) {
  TempFolder folder;
  const std::string input = "{\"object_name\":\"\\u0451\"}\n{\"object_name\":\"\\u03c0 r\"}\n";
  const ProgramRun piped =
      RunProgram(folder, "--encoding cp1251 --from jsonl --columns object_name -q", input);
  EXPECT_EQ(piped.exit_code, 4);
  EXPECT_EQ(piped.out, "object_name\n\xB8\n");  // the lines before it, and no '?' for it
  EXPECT_NE(piped.err.find("cannot write standard output in Windows-1251: line 3 holds 'π' "
                           "(U+03C0), a character Windows-1251 has no byte for"),
            std::string::npos)
      << piped.err;

  const ProgramRun file = RunProgram(
      folder, "--encoding cp1251 --from jsonl --columns object_name -o out.csv -q", input);
  EXPECT_EQ(file.exit_code, 4);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.csv"));
  EXPECT_NE(file.err.find("cannot write 'out.csv' in Windows-1251: line 3"), std::string::npos)
      << file.err;
}

}  // namespace
}  // namespace terrak::batch
