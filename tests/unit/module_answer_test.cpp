// tests/unit/module_answer_test.cpp: the mode helper's answer, written by
// the helper and read by the Launcher as untrusted input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/module_answer.h"

namespace {

// Builds one OfferedMode from its six fields and moves the two texts in, so each record below fits
// on one line.
OfferedMode Mode(int hardware, std::string card, std::string name, std::int32_t w, std::int32_t h, std::int32_t d) {
  OfferedMode mode;
  mode.hardware = hardware;
  mode.cardDesc = std::move(card);
  mode.rendererName = std::move(name);
  mode.width = w;
  mode.height = h;
  mode.depth = d;
  return mode;
}

// The three records reach the edges the format must carry. The first holds ordinary values. The
// second has a negative hardware value, empty texts, zero and the largest int32. The third has
// both texts exactly kMaxModeText long. Called again wherever a fresh expected copy is needed.
ModuleOffer SampleOffer() {
  ModuleOffer offer;
  offer.title = "Sample renderer";
  offer.modes = {Mode(1, "Card A", "First", 640, 480, 16), Mode(-1, "", "", -5, 0, 2147483647),
                 Mode(0, std::string(kMaxModeText, 'c'), std::string(kMaxModeText, 'r'), 320, 200, 8)};
  return offer;
}

bool Read(const std::vector<unsigned char>& bytes, ModuleOffer& offer) {
  return ReadModuleAnswer(bytes.data(), bytes.size(), offer);
}

// Asserts that the record counts match before the loop, so the loop never indexes past the shorter
// list; each failure names its record.
void ExpectSameOffer(const ModuleOffer& got, const ModuleOffer& expected) {
  EXPECT_EQ(got.title, expected.title);
  ASSERT_EQ(got.modes.size(), expected.modes.size());
  for (std::size_t i = 0; i < got.modes.size(); ++i) {
    const OfferedMode& a = got.modes[i];
    const OfferedMode& b = expected.modes[i];
    EXPECT_EQ(a.hardware, b.hardware) << "record " << i;
    EXPECT_EQ(a.cardDesc, b.cardDesc) << "record " << i;
    EXPECT_EQ(a.rendererName, b.rendererName) << "record " << i;
    EXPECT_EQ(a.width, b.width) << "record " << i;
    EXPECT_EQ(a.height, b.height) << "record " << i;
    EXPECT_EQ(a.depth, b.depth) << "record " << i;
  }
}

}  // namespace

TEST(ModuleAnswer, AnOfferIsReadBackAsItWasWritten) {
  ModuleOffer offer;
  ASSERT_TRUE(Read(OfferAnswer(SampleOffer()), offer));
  ExpectSameOffer(offer, SampleOffer());
}

// Fills every bound at once: a title of kMaxModuleTitle characters and kMaxModeRecords records,
// each with both texts at kMaxModeText. Widths count up from 0 so that the records differ.
TEST(ModuleAnswer, AnOfferAtTheBoundIsTakenAndOnePastItIsNone) {
  ModuleOffer atBound;
  atBound.title = std::string(kMaxModuleTitle, 't');
  for (std::size_t i = 0; i < kMaxModeRecords; ++i)
    atBound.modes.push_back(Mode(1, std::string(kMaxModeText, 'c'), std::string(kMaxModeText, 'r'),
                                 static_cast<std::int32_t>(i), 1, 16));
  std::vector<unsigned char> bytes = OfferAnswer(atBound);
  // With every length at its bound, the answer must come to exactly kMaxModuleAnswerBytes, so the
  // constant is checked against the layout here.
  EXPECT_EQ(bytes.size(), kMaxModuleAnswerBytes) << "the largest answer is not what its bound says";
  ModuleOffer read;
  ASSERT_TRUE(Read(bytes, read));
  EXPECT_EQ(read.modes.size(), kMaxModeRecords);

  // One record past kMaxModeRecords makes the writer return an empty byte vector rather than a
  // shortened list.
  atBound.modes.push_back(Mode(1, "one", "more", 1, 1, 16));
  EXPECT_TRUE(OfferAnswer(atBound).empty()) << "a list past the bound is no offer";
}

// The writer cuts long texts rather than refusing them: a 300-character title and texts of 150 and
// 120 come back at their bounds, and the answer still reads.
TEST(ModuleAnswer, TextsPastTheirBoundsAreCutWhenWritten) {
  ModuleOffer offer;
  offer.title = std::string(300, 't');
  offer.modes = {Mode(0, std::string(150, 'c'), std::string(120, 'r'), 1, 1, 1)};
  ModuleOffer read;
  ASSERT_TRUE(Read(OfferAnswer(offer), read));
  EXPECT_EQ(read.title, std::string(kMaxModuleTitle, 't'));
  EXPECT_EQ(read.modes[0].cardDesc, std::string(kMaxModeText, 'c'));
  EXPECT_EQ(read.modes[0].rendererName, std::string(kMaxModeText, 'r'));
}

TEST(ModuleAnswer, NoOfferIsReadAsNone) {
  ModuleOffer offer;
  EXPECT_FALSE(Read(NoOfferAnswer(), offer));
  ModuleOffer empty;
  // An offer with no records gives an empty vector, the same outcome as a list past the bound.
  EXPECT_TRUE(OfferAnswer(empty).empty()) << "an offer without records is no offer";
}

// Every answer cut short, at any byte, is refused.
TEST(ModuleAnswer, ATruncatedAnswerIsRefusedWherevereItIsCut) {
  // Every prefix is tried, from 0 bytes up to one short of the whole. The offer must stay empty
  // each time, so the reader may not fill its output before the whole answer checks out.
  std::vector<unsigned char> whole = OfferAnswer(SampleOffer());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    ModuleOffer offer;
    EXPECT_FALSE(ReadModuleAnswer(whole.data(), size, offer)) << "cut to " << size << " of " << whole.size();
    EXPECT_TRUE(offer.modes.empty() && offer.title.empty()) << "a refused answer left a partial offer";
  }
}

// Answers a helper gone wrong could send: each is refused.
TEST(ModuleAnswer, AMalformedAnswerIsRefused) {
  const std::vector<unsigned char> good = OfferAnswer(SampleOffer());
  // The offsets follow the layout the cases assume: 4 magic bytes, a one-byte title length, the
  // title, a four-byte record count, then the records. With the 15-character sample title, countAt
  // is 20 and firstRecordAt is 24. firstCardAt is 37, the card description's length byte, which
  // comes after one byte and twelve more in the record.
  const std::size_t titleAt = 4, countAt = 4 + 1 + SampleOffer().title.size(), firstRecordAt = countAt + 4;
  const std::size_t firstCardAt = firstRecordAt + 1 + 12;
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  auto changed = [&](std::size_t at, unsigned char value) {
    std::vector<unsigned char> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  // Writes the count low byte first over the four count bytes and leaves the records behind it as
  // they are. A count of 4 therefore claims one more record than the three present.
  auto withCount = [&](std::uint32_t count) {
    std::vector<unsigned char> bytes = good;
    for (int i = 0; i < 4; ++i) bytes[countAt + static_cast<std::size_t>(i)] = static_cast<unsigned char>(count >> (8 * i));
    return bytes;
  };
  std::vector<unsigned char> trailing = good;
  trailing.push_back(0);
  // 4000 bytes of one filler value, with no structure at all.
  std::vector<unsigned char> garbage(4000, 0xAB);
  // One byte longer than any answer can be, yet it opens with a whole valid answer; the rest are
  // zeros.
  std::vector<unsigned char> huge(kMaxModuleAnswerBytes + 1, 0);
  std::memcpy(huge.data(), good.data(), good.size());
  const Case cases[] = {
      {"wrong magic", changed(0, 'X')},
      {"a byte after the last record", trailing},
      {"no records", withCount(0)},
      {"more records than are there", withCount(4)},
      {"a count past the bound", withCount(static_cast<std::uint32_t>(kMaxModeRecords + 1))},
      {"a count near the end of the numbers", withCount(0xFFFFFFFFu)},
      {"a title longer than its bound", changed(titleAt, static_cast<unsigned char>(kMaxModuleTitle + 1))},
      {"a card description longer than its bound", changed(firstCardAt, static_cast<unsigned char>(kMaxModeText + 1))},
      {"a NUL inside a card description", changed(firstCardAt + 1, 0)},
      {"garbage", garbage},
      {"more bytes than any answer", huge},
  };
  // A refusal must leave the modes list empty, the same rule the truncation test checks.
  for (const Case& c : cases) {
    ModuleOffer offer;
    EXPECT_FALSE(Read(c.bytes, offer)) << c.what;
    EXPECT_TRUE(offer.modes.empty()) << c.what << " left a partial offer";
  }
  ModuleOffer offer;
  // A null pointer with a nonzero length is refused rather than read.
  EXPECT_FALSE(ReadModuleAnswer(nullptr, 10, offer)) << "no bytes at all";
}
