// -o onto every kind of file a user may name: what it replaces keeps its mode, what is not a
// regular file is written through or refused, never replaced, and an output that is one of the
// inputs is refused before anything is read. Device nodes and FIFOs are the test's own, made in
// its folder.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "run_program.h"

namespace terrak::batch {
namespace {

const std::string kRows = "ray_length\n5\n7\n";

#ifndef _WIN32
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode;
}

// Sets the process's umask for the programs it starts, and puts the old one back.
class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskScope() { ::umask(old_); }

 private:
  mode_t old_;
};

#endif

// Names in the folder besides the test's own files: a temporary file left behind shows here.
std::vector<std::string> Leftovers(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".std", 0) != 0 && name != ".script") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Where the system has no modes or device nodes to keep, as on Windows, the rows still replace a
// regular file whole, with nothing left beside it, and a read-only file stays as it was.
TEST(OutputFile, ARegularFileIsReplacedWholeAndAReadOnlyOneIsKept) {
  TempFolder folder;
  folder.Write("in.csv", kRows);
  const std::string out = folder.Write("out.csv", "old\n");
  const ProgramRun run = RunProgram(folder, "in.csv -o out.csv -q");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const std::string rows = TempFolder::Read(out);
  EXPECT_EQ(rows.rfind("soil_resistivity,", 0), 0u) << rows;
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 3) << rows;
  EXPECT_EQ(rows.find('\r'), std::string::npos) << "line breaks as on every system";
  EXPECT_EQ(Leftovers(folder), (std::vector<std::string>{"in.csv", "out.csv"}));

  // By the folder's own path: a narrow one is taken for UTF-8 by std::filesystem on Windows.
  const std::filesystem::path out_path = folder.Path() / "out.csv";
  std::filesystem::permissions(out_path,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  const ProgramRun refused = RunProgram(folder, "in.csv --to jsonl -o out.csv");
  EXPECT_EQ(refused.exit_code, 4) << refused.err;
  EXPECT_EQ(refused.err, "terrak-batch: 'out.csv' is read-only: not replaced\n");
  EXPECT_EQ(TempFolder::Read(out), rows);
  EXPECT_EQ(Leftovers(folder), (std::vector<std::string>{"in.csv", "out.csv"}));
  std::filesystem::permissions(out_path, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

TEST(OutputFile, ADashIsStandardOutput) {
  TempFolder folder;
  folder.Write("in.csv", kRows);
  const ProgramRun csv = RunProgram(folder, "in.csv -o - -q");
  EXPECT_EQ(csv.exit_code, 0) << csv.err;
  EXPECT_EQ(csv.out.rfind("soil_resistivity,", 0), 0u) << csv.out;
  const ProgramRun json = RunProgram(folder, "in.csv -o - --to jsonl -q");
  EXPECT_EQ(json.exit_code, 0) << json.err;
  EXPECT_EQ(json.out.rfind("{\"soil_resistivity\":", 0), 0u) << json.out;
  EXPECT_EQ(Leftovers(folder), (std::vector<std::string>{"in.csv"}));
}

// What every system can make: the input itself, a directory and a second hard link are refused,
// each before anything is read or written.
TEST(OutputFile, TheInputADirectoryAndAHardLinkAreRefusedEverywhere) {
  const struct {
    const char* name;
    const char* arguments;
    int exit_code;
    const char* message;
  } cases[] = {
      {"the input", "x.jsonl -o x.jsonl", 2, "'x.jsonl' and 'x.jsonl' are the same file"},
      {"a directory", "x.jsonl -o folder.csv", 4, "'folder.csv' is a directory"},
      {"a hard link", "x.jsonl -o linked.jsonl", 4, "'linked.jsonl' has 2 hard links"},
  };
  const std::string rows = "{\"ray_count\":\"2\"}\n";
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Write("x.jsonl", rows);
    folder.Write("kept.jsonl", "old\n");
    std::filesystem::create_directory(folder.Path() / "folder.csv");
    std::filesystem::create_hard_link(folder.Path() / "kept.jsonl", folder.Path() / "linked.jsonl");
    const ProgramRun run = RunProgram(folder, c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(TempFolder::Read(folder / "x.jsonl"), rows) << c.name;
    EXPECT_EQ(TempFolder::Read(folder / "linked.jsonl"), "old\n") << c.name;
    EXPECT_EQ(Leftovers(folder),
              (std::vector<std::string>{"folder.csv", "kept.jsonl", "linked.jsonl", "x.jsonl"}))
        << c.name;
  }
}

#ifndef _WIN32
TEST(OutputFile, ANewFileTakesTheUmasksMode) {
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
    TempFolder folder;
    folder.Write("in.csv", kRows);
    const UmaskScope scope(mask);
    const ProgramRun run = RunProgram(folder, "in.csv -o out.csv -q");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(ModeOf(folder / "out.csv") & 0777, 0666 & ~mask) << "umask " << std::oct << mask;
    EXPECT_EQ(Leftovers(folder), (std::vector<std::string>{"in.csv", "out.csv"}));
  }
}

TEST(OutputFile, AReplacedFileKeepsItsModeAndOwner) {
  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
    TempFolder folder;
    folder.Write("in.csv", kRows);
    const std::string out = folder.Write("out.csv", "old\n");
    ASSERT_EQ(::chmod(out.c_str(), mode), 0);
    struct stat before {};
    ASSERT_EQ(::stat(out.c_str(), &before), 0);
    const UmaskScope scope(022);
    const ProgramRun run = RunProgram(folder, "in.csv -o out.csv -q");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    struct stat after {};
    ASSERT_EQ(::stat(out.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(TempFolder::Read(out).rfind("soil_resistivity,", 0), 0u);
  }
}

struct Refusal {
  const char* name;
  std::string message;
};

// Each makes out.csv of its kind, holding or leading to "old\n" where it can.
TEST(OutputFile, RefusesWhatItWouldHarm) {
  const auto make_read_only = [](const TempFolder& folder) {
    ::chmod(folder.Write("out.csv", "old\n").c_str(), 0444);
  };
  const auto make_hard_linked = [](const TempFolder& folder) {
    ::link(folder.Write("keep.csv", "old\n").c_str(), (folder / "out.csv").c_str());
  };
  const auto make_dangling = [](const TempFolder& folder) {
    ::symlink("nowhere/none.csv", (folder / "out.csv").c_str());
  };
  const auto make_directory = [](const TempFolder& folder) {
    std::filesystem::create_directory(folder / "out.csv");
  };
  const std::pair<Refusal, void (*)(const TempFolder&)> cases[] = {
      {{"read-only", "'out.csv' is read-only: not replaced"}, make_read_only},
      {{"hard link", "'out.csv' has 2 hard links"}, make_hard_linked},
      {{"dangling link", "'out.csv' is a symbolic link to nothing"}, make_dangling},
      {{"directory", "'out.csv' is a directory"}, make_directory},
  };
  for (const auto& [refusal, make] : cases) {
    TempFolder folder;
    folder.Write("in.csv", kRows);
    make(folder);
    const auto before = Leftovers(folder);
    const mode_t mode = ModeOf(folder / "out.csv");
    const ProgramRun run = RunProgram(folder, "in.csv -o out.csv");
    EXPECT_EQ(run.exit_code, 4) << refusal.name << ": " << run.err;
    EXPECT_NE(run.err.find("terrak-batch: " + refusal.message), std::string::npos)
        << refusal.name << ": " << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ModeOf(folder / "out.csv"), mode) << refusal.name;
    EXPECT_EQ(Leftovers(folder), before) << refusal.name;
    if (S_ISREG(mode)) {
      EXPECT_EQ(TempFolder::Read(folder / "out.csv"), "old\n") << refusal.name;
    }
  }
}

TEST(OutputFile, ASymbolicLinkIsFollowedAndStays) {
  TempFolder folder;
  folder.Write("in.csv", kRows);
  std::filesystem::create_directory(folder / "data");
  const std::string target = folder.Write("data/results.csv", "old\n");
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  ASSERT_EQ(::symlink("data/results.csv", (folder / "out.csv").c_str()), 0);
  const ProgramRun run = RunProgram(folder, "in.csv -o out.csv -q");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(S_ISLNK(ModeOf(folder / "out.csv")));
  EXPECT_EQ(ModeOf(target) & 07777, 0600u);
  EXPECT_EQ(TempFolder::Read(target).rfind("soil_resistivity,", 0), 0u);
  EXPECT_EQ(std::count_if(std::filesystem::directory_iterator(folder / "data"),
                          std::filesystem::directory_iterator(), [](const auto&) { return true; }),
            1);
}

// A FIFO, directly or through a link, is written through to its reader and stays a FIFO.
TEST(OutputFile, AFifoIsWrittenThrough) {
  for (const bool through_link : {false, true}) {
    TempFolder folder;
    folder.Write("in.csv", kRows);
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const std::string named = through_link ? "out.csv" : "pipe";
    if (through_link) {
      ASSERT_EQ(::symlink("pipe", (folder / "out.csv").c_str()), 0);
    }
    std::future<std::string> read =
        std::async(std::launch::async, [&folder] { return TempFolder::Read(folder / "pipe"); });
    const ProgramRun run = RunProgram(folder, "in.csv --to csv -q -o " + named);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const std::string rows = read.get();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 3) << rows;
    EXPECT_TRUE(S_ISFIFO(ModeOf(folder / "pipe")));
    if (through_link) {
      EXPECT_TRUE(S_ISLNK(ModeOf(folder / "out.csv")));
    }
  }
}

// A character device of the test's own, with the numbers of the null and the full device: written
// through and kept; a full one fails the run with the output's exit status.
TEST(OutputFile, ACharacterDeviceIsWrittenThroughAndKept) {
  struct DeviceCase {
    const char* name;
    unsigned minor;
    int exit_code;
    std::string message;
  };
  for (const DeviceCase& device : {DeviceCase{"null", 3, 0, ""},
                                   DeviceCase{"full", 7, 4, "cannot write 'dev': No space left"}}) {
    TempFolder folder;
    folder.Write("in.csv", kRows);
    const std::string node = folder / "dev";
    if (::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, device.minor)) != 0) {
      GTEST_SKIP() << "this machine lets the test make no device node (mknod: "
                   << std::strerror(errno) << ")";
    }
    const int probe = ::open(node.c_str(), O_WRONLY);
    if (probe < 0) {
      GTEST_SKIP() << "the test's device node cannot be opened here (mounted nodev?): "
                   << std::strerror(errno);
    }
    ::close(probe);
    const ProgramRun run = RunProgram(folder, "in.csv --to csv -q -o dev");
    EXPECT_EQ(run.exit_code, device.exit_code) << device.name << ": " << run.err;
    EXPECT_NE(run.err.find(device.message), std::string::npos) << device.name << ": " << run.err;
    EXPECT_TRUE(S_ISCHR(ModeOf(node))) << device.name;
    EXPECT_EQ(Leftovers(folder), (std::vector<std::string>{"dev", "in.csv"})) << device.name;
  }
}

TEST(OutputFile, BlockDevicesAreRefused) {
  TempFolder folder;
  folder.Write("in.csv", kRows);
  const std::string node = folder / "disk";
  // The numbers of a loop device; the node is the test's own and is never opened.
  if (::mknod(node.c_str(), S_IFBLK | 0600, makedev(7, 0)) != 0) {
    GTEST_SKIP() << "this machine lets the test make no device node (mknod: "
                 << std::strerror(errno) << ")";
  }
  const ProgramRun run = RunProgram(folder, "in.csv --to csv -o disk");
  EXPECT_EQ(run.exit_code, 4) << run.err;
  EXPECT_NE(run.err.find("'disk' is a block device: not written"), std::string::npos) << run.err;
  EXPECT_TRUE(S_ISBLK(ModeOf(node)));
}

// The output is one of the inputs, by another name, a link or a redirection: refused before a
// byte is read or written, so the run neither reads its own rows for ever nor eats its input.
TEST(OutputFile, AnOutputThatIsAnInputIsRefused) {
  const char* const scripts[] = {
      "\"$TERRAK_BATCH\" x.jsonl -o x.jsonl",
      "\"$TERRAK_BATCH\" x.jsonl -o ./link.jsonl",
      "\"$TERRAK_BATCH\" x.jsonl >> x.jsonl",
      "\"$TERRAK_BATCH\" --from jsonl - < x.jsonl >> x.jsonl",
      "\"$TERRAK_BATCH\" --from jsonl < x.jsonl -o x.jsonl",
      "\"$TERRAK_BATCH\" other.jsonl x.jsonl >> link.jsonl",
  };
  const std::string rows = "{\"ray_count\":\"2\"}\n{}\n";
  for (const char* script : scripts) {
    TempFolder folder;
    folder.Write("x.jsonl", rows);
    folder.Write("other.jsonl", "{}\n");
    ::symlink("x.jsonl", (folder / "link.jsonl").c_str());
    const int status =
        RunScript(folder, std::string("timeout 20 ") + script + " 2> .stderr; echo $? > .status");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(TempFolder::Read(folder / ".status"), "2\n") << script;
    EXPECT_NE(TempFolder::Read(folder / ".stderr").find("are the same file"), std::string::npos)
        << script << ": " << TempFolder::Read(folder / ".stderr");
    EXPECT_EQ(TempFolder::Read(folder / "x.jsonl"), rows) << script;
  }
}

// Killed while it waits for more input, the run takes its temporary file with it.
TEST(OutputFile, AKilledRunLeavesNoTemporaryFile) {
  for (const char* signal : {"INT", "TERM", "HUP"}) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "feed").c_str(), 0600), 0);
    const std::string script = std::string(
                                   "(printf 'depth\\n0.8\\n'; sleep 30) > feed &\n"
                                   "feeder=$!\n"
                                   "\"$TERRAK_BATCH\" --from csv feed -o out.csv -q &\n"
                                   "batch=$!\n"
                                   "for i in $(seq 1 500); do\n"
                                   "  ls -A | grep -q '^\\.out\\.csv\\.' && break\n"
                                   "  sleep 0.01\n"
                                   "done\n"
                                   "ls -A | grep '^\\.out\\.csv\\.' > .started\n"
                                   "kill -") +
                               signal +
                               " $batch\n"
                               "wait $batch 2>/dev/null\n"
                               "echo $? > .status\n"
                               "kill $feeder\n";
    RunScript(folder, script);
    EXPECT_NE(TempFolder::Read(folder / ".started"), "") << signal << ": no temporary file seen";
    EXPECT_NE(TempFolder::Read(folder / ".status"), "0\n") << signal;
    EXPECT_EQ(Leftovers(folder), (std::vector<std::string>{".started", ".status", "feed"}))
        << signal;
  }
}

#endif

}  // namespace
}  // namespace terrak::batch
