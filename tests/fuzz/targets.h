#pragma once

// What the fuzzer runs, and the native tests replay. Each takes any bytes at all, and raises only
// when the code under test has broken a promise.

#include <string_view>

namespace lumora::test {

void FuzzPcx(std::string_view input);
void FuzzRecords(std::string_view input);
void FuzzFormFile(std::string_view input);

}  // namespace lumora::test
