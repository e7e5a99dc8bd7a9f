#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumora::test {

/// The path of a file in tests/data, such as "png/grey.png".
std::filesystem::path DataPath(std::string_view name);
/// The bytes of a file in tests/data. Raises when it cannot be read.
std::string ReadData(std::string_view name);

}  // namespace lumora::test
