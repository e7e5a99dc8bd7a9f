/*
 * Finds test files under the directory LUMORA_TEST_DATA and reads them whole, in binary mode so
 * that no line ending is translated.
 */
#include "tests/support/test_data.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lumora::test {

std::filesystem::path DataPath(std::string_view name) {
  return (std::filesystem::path(LUMORA_TEST_DATA) / name).make_preferred();
}

std::string ReadData(std::string_view name) {
  std::ifstream file(DataPath(name), std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + DataPath(name).string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace lumora::test
