/*
 * Feeds each stored input to its fuzz target as an ordinary test, which fails if the target
 * throws.
 */
#include <gtest/gtest.h>

#include "tests/fuzz/targets.h"
#include "tests/support/test_data.h"

namespace lumora::test {
namespace {

/// Every file of the folder, whole and cut off at every length.
void Replay(const std::string& folder, void (*target)(std::string_view)) {
  // Without files the loop would check nothing and pass.
  ASSERT_FALSE(std::filesystem::is_empty(DataPath(folder)));
  for (const auto& file : std::filesystem::directory_iterator(DataPath(folder))) {
    const std::string name = folder + "/" + file.path().filename().string();
    const std::string bytes = ReadData(name);
    // The full size is included: a file of 3 bytes gives 4 runs, from empty to whole.
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
      ASSERT_NO_THROW(target(bytes.substr(0, size))) << name << ", " << size << " bytes";
    }
  }
}

TEST(FuzzCorpus, Pcx) { Replay("corpus/pcx", FuzzPcx); }
TEST(FuzzCorpus, Records) { Replay("corpus/records", FuzzRecords); }
TEST(FuzzCorpus, FormFile) { Replay("corpus/form_file", FuzzFormFile); }

}  // namespace
}  // namespace lumora::test
