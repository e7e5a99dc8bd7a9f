#include "tests/support/exception_check.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "host/ui/application.h"

namespace lumora::test {
namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return name ? name.get() : type.name();
}

/// The class of the exception that the application is handling. The application hands over one of
/// ours, made from a standard exception if need be; the one that it caught tells the real class.
std::string ClassOf(const host::Exception& handedOver) {
  const std::exception_ptr caught = std::current_exception();
  if (!caught) return Demangled(typeid(handedOver));
  try {
    std::rethrow_exception(caught);
  } catch (const std::exception& exception) {
    return Demangled(typeid(exception));
  } catch (...) {
    return "an exception of no standard class";
  }
}

}  // namespace

void FailOnApplicationExceptions() {
  host::Application().OnException = [](host::TObject*, const host::Exception& exception) {
    ADD_FAILURE() << "An exception reached the application: " << ClassOf(exception) << ": "
                  << exception.what();
  };
}

}  // namespace lumora::test
