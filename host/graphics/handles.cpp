/*
 * Turns a null graphics handle into an EOutOfResources exception for its callers.
 */
#include "host/graphics/handles.h"

#include "host/core/exceptions.h"

namespace lumora::host {

void CheckGdiHandle(const void* handle) {
  if (!handle) throw EOutOfResources(L"Out of system resources");
}

}  // namespace lumora::host
