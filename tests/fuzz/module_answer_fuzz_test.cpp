// A bounded fuzz loop over the reader of the mode helper's answer, run
// under the sanitizers: whatever bytes a helper sends, the reader stays
// inside them, takes at most the bounded number of records, and either
// gives a whole offer that writes back to the same bytes or keeps nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "display/module_answer.h"
#include "tests/fuzz/picture_mutator.h"

namespace {

using fuzz::Bytes;

constexpr long kIterations = 60000;

Bytes Seed(int records, int textLength) {
  ModuleOffer offer;
  offer.title = std::string(static_cast<std::size_t>(textLength), 't');
  for (int i = 0; i < records; ++i) {
    OfferedMode mode;
    mode.hardware = i % 3 - 1;
    mode.cardDesc = std::string(static_cast<std::size_t>(textLength), static_cast<char>('a' + i % 3));
    mode.rendererName = "r";
    mode.width = 640 + i;
    mode.height = 480;
    mode.depth = 16;
    offer.modes.push_back(mode);
  }
  return OfferAnswer(offer);
}

}  // namespace

TEST(ModuleAnswerFuzz, TheReaderTakesWholeOffersOrNothing) {
  std::uint32_t seed = fuzz::Seed();
  fuzz::Mutator mutator(seed);
  const std::vector<Bytes> seeds = {Seed(1, 0), Seed(3, 5), Seed(7, 99)};
  // The title's length byte, the count, and the first record's length bytes.
  const std::vector<fuzz::Field> fields = {{4, 1}, {5, 4}, {9, 1}, {13, 4}, {22, 1}};
  long iterations = fuzz::Iterations(kIterations);
  long taken = 0;
  for (long i = 0; i < iterations; ++i) {
    Bytes input = mutator.Below(8) == 0 ? mutator.RandomBytes(600) : mutator.Mutate(seeds[mutator.Below(seeds.size())], fields);
    ModuleOffer offer;
    bool read = ReadModuleAnswer(input.data(), input.size(), offer);
    if (!read) {
      ASSERT_TRUE(offer.modes.empty() && offer.title.empty()) << "iteration " << i << " with seed " << seed;
      continue;
    }
    ++taken;
    ASSERT_LE(offer.modes.size(), kMaxModeRecords);
    ASSERT_EQ(OfferAnswer(offer), input) << "an offer read does not write back to its bytes, iteration " << i
                                         << " with seed " << seed;
  }
  EXPECT_GT(taken, iterations / 50) << "too few inputs were whole offers to exercise the reader";
  std::printf("module answers: %ld inputs, %ld taken, seed %u\n", iterations, taken, seed);
}
