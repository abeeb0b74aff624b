// tests/unit/script_scan_test.cpp: reading "autoexec.cfg": the line reader,
// the key grammar and the game's run count.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shell/config_script.h"
#include "support/script_lines.h"
#include "tests/unit/launcher_fixture.h"

namespace {

// Writes the text as the host's script.cfg on a fresh platform. Then it collects every piece
// NextLine yields until it reports the end, newlines kept.
std::vector<std::string> LinesOf(const std::string& contents) {
  host::ResetPlatform();
  host::PutFile("script.cfg", contents);
  ScriptReader reader;
  EXPECT_TRUE(reader.Open("script.cfg"));
  std::vector<std::string> lines;
  for (std::string line; reader.NextLine(line);) lines.push_back(line);
  return lines;
}

TEST(ScriptReaderTest, LineEndsAndLongLinesAreReadAsInTextMode) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string contents;
    Lines expected;
  };
  // Pieces hold at most 511 characters, a newline included. So 1100 bytes give 511, 511 and 78,
  // and 511 characters before a newline leave the newline as a piece of its own. A CR is dropped
  // only right before an LF, and a Ctrl-Z ends the input even mid-line.
  const Case cases[] = {
      {"CR LF", "a\r\nb\r\n", Lines{"a\n", "b\n"}},
      {"a lone CR is an ordinary character", "a\rb\r", Lines{"a\rb\r"}},
      {"CR CR LF", "a\r\r\nb", Lines{"a\r\n", "b"}},
      {"CR LF counts as one character of a piece", std::string(510, 'x') + "\r\nb",
       Lines{std::string(510, 'x') + "\n", "b"}},
      {"CR LF across a refill of the buffer", std::string(4095, 'x') + "\r\ny",
       [] {
         // The 4095 x put the CR at the file's 4096th byte, so its LF comes only with the refill.
         // Eight pieces of 511 take 4088 x, leaving 7 before the single newline.
         Lines lines(8, std::string(511, 'x'));
         lines.push_back("xxxxxxx\n");
         lines.push_back("y");
         return lines;
       }()},
      {"Ctrl-Z ends the input", "a\nb\x1A" "c\nd\n", Lines{"a\n", "b"}},
      {"Ctrl-Z at a line's start", "a\n\x1A\nNumRuns 3\n", Lines{"a\n"}},
      {"no final newline", "a\nlast", Lines{"a\n", "last"}},
      {"empty file", "", Lines{}},
      {"blank lines", "\n\n", Lines{"\n", "\n"}},
      {"511 characters and a newline", std::string(511, 'x') + "\n", Lines{std::string(511, 'x'), "\n"}},
      {"1100 characters", std::string(1100, 'y'),
       Lines{std::string(511, 'y'), std::string(511, 'y'), std::string(78, 'y')}},
      // A read of a single byte is still input: the whole file, or the
      // last byte after full buffers.
      {"a one-byte file", "7", Lines{"7"}},
      {"one byte after a full buffer", std::string(4096, 'x') + "z",
       [] {
         // Eight pieces of 511 use 4088 of the 4096 x. The other 8 share the last piece with the
         // lone byte of the next read.
         Lines lines(8, std::string(511, 'x'));
         lines.push_back("xxxxxxxxz");
         return lines;
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(LinesOf(c.contents), c.expected) << c.what;
}

TEST(ScriptReaderTest, MissingFilesAndDirectoriesDoNotOpen) {
  host::ResetPlatform();
  host::PutDirectory("folder.cfg");
  ScriptReader reader;
  EXPECT_FALSE(reader.Open("missing.cfg"));
  EXPECT_FALSE(reader.Open("folder.cfg"));
  EXPECT_FALSE(reader.Open(nullptr));
}

TEST(MatchScriptKeyTest, TheGrammarAcceptsQuotesBlanksAndAnyCase) {
  struct Case {
    std::string line;
    bool matches;
    std::string value;
  };
  // A match needs the key at the line's start, with nothing but one quote before it, compared in
  // any case and only as a prefix. After the key, quotes and white space are skipped up to the
  // value's first character, which stays even when it is a line feed. Only trailing quotes and
  // line feeds are trimmed.
  const Case cases[] = {
      {"\"NumRuns\" \"12\"\n", true, "12"},
      {"NumRuns 12\n", true, "12"},
      {"numruns 4\n", true, "4"},
      {"NUMRUNS\"\" \"  \"7\n", true, "7"},
      {"NumRunsTotal 5\n", true, "Total 5"},  // a prefix comparison
      {" NumRuns 12\n", false, ""},            // nothing but one quote is skipped
      {"\tNumRuns 12\n", false, ""},
      {"\"\"NumRuns 12\n", false, ""},
      {"NumRun 12\n", false, ""},
      {"NumRuns", true, ""},
      {"NumRuns \"\n", true, "\n"},          // the first character always stays
      {"NumRuns 3\r\t \n", true, "3\r\t "},  // only quotes and line feeds are trimmed
      {"NumRuns -3\"\"\n", true, "-3"},
  };
  for (const Case& c : cases) {
    // The sentinel shows that a match with nothing after the key, as "NumRuns", still empties the
    // value.
    std::string value = "unchanged";
    EXPECT_EQ(MatchScriptKey(c.line, "NumRuns", value, 64), c.matches) << c.line;
    if (c.matches) {
      EXPECT_EQ(value, c.value) << c.line;
    }
  }
}

TEST(MatchScriptKeyTest, AValueLongerThanItsBufferIsCut) {
  std::string value;
  // A buffer of 64 keeps 63 of the 200 characters, one less than its size.
  ASSERT_TRUE(MatchScriptKey("Key " + std::string(200, 'v') + "\n", "Key", value, 64));
  EXPECT_EQ(value, std::string(63, 'v'));
}

TEST(ScriptIntegerTest, LeadingIntegerRules) {
  struct Case {
    const char* text;
    long expected;
  };
  // Results saturate at 2147483647 and -2147483648. Text without a leading integer gives 0.
  const Case cases[] = {{"12", 12},         {"  -3", -3},          {"+7x", 7},  {"\"", 0}, {"", 0},
                        {"abc", 0},         {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(ScriptInteger(c.text), c.expected) << c.text;
}

class ScanGameConfigTest : public LauncherTest {};

TEST_F(ScanGameConfigTest, TheGameRunCountComesFromNumRuns) {
  struct Case {
    const char* what;
    bool present;
    std::string script;
    std::int32_t expected;
  };
  // Scanning stops once both NumRuns and UseDx6Commands were seen. In "NumRuns 1, NumRuns 2,
  // UseDx6Commands 1, NumRuns 3" the count is 2 at that point, and the last line is never read.
  const Case cases[] = {
      {"quoted", true, "\"NumRuns\" \"12\"\n", 12},
      {"bare", true, "NumRuns 12\n", 12},
      {"lower case", true, "numruns 4\n", 4},
      {"blank before the key", true, " NumRuns 12\n", 0},
      {"negative", true, "\"NumRuns\" \"-3\"\n", -3},
      {"no digits", true, "\"NumRuns\" \"\"\"\n", 0},
      {"no key", true, "\"UseDx6Commands\" \"1\"\n", 0},
      {"empty file", true, "", 0},
      {"no file", false, "", 0},
      {"a lone CR is white space before the value", true, "NumRuns\r7\n", 7},
      {"a lone CR does not end a line", true, "UseDx6Commands 1\rNumRuns 5\r\n", 0},
      {"nothing after a Ctrl-Z is read", true, "UseDx6Commands 1\n\x1ANumRuns 5\n", 0},
      {"CR LF line ends", true, "\"NumRuns\" \"8\"\r\n\"UseDx6Commands\" \"1\"\r\n", 8},
      {"later value wins while a key is unseen", true, "NumRuns 1\nNumRuns 2\nUseDx6Commands 1\nNumRuns 3\n", 2},
      {"stops once both keys were seen", true, "UseDx6Commands 1\nNumRuns 5\nNumRuns 6\n", 5},
      {"key after a long line", true, std::string(600, 'z') + "\nNumRuns 9\n", 9},
  };
  for (const Case& c : cases) {
    host::ResetPlatform();
    // The run count lives on the shared launcher, so each case starts it at 0. A missing file or
    // key leaves it there.
    TheLauncher().gameRuns = 0;
    if (c.present) host::PutFile("autoexec.cfg", c.script);
    ScanGameConfig("autoexec.cfg");
    EXPECT_EQ(TheLauncher().gameRuns, c.expected) << c.what;
  }
}

TEST_F(ScanGameConfigTest, AHugeScriptIsReadOnlyUpToTheKeys) {
  // Five gibibytes of holes after the two keys: the scan stops reading
  // where the keys end, so its size does not matter.
  auto path = std::filesystem::temp_directory_path() / ("tarvo-huge-" + std::to_string(getpid()) + ".cfg");
  {
    // Closing the stream at the block's end writes the two lines before the file is grown.
    std::ofstream script(path, std::ios::binary);
    script << "UseDx6Commands 1\r\nNumRuns 5\r\n";
  }
  // 5 << 30 bytes is five gibibytes, added after the keys.
  std::filesystem::resize_file(path, std::uint64_t{5} << 30);
  ScanGameConfig(path.c_str());
  std::filesystem::remove(path);
  EXPECT_EQ(TheLauncher().gameRuns, 5);
  // The keys fill the first 29 bytes; the check allows at most 4096 bytes read in all.
  EXPECT_LE(host::FileBytesRead(), 4096u) << "the scan read past the keys";
}

}  // namespace
