#include "engine/lu_utils/stream_strings.h"

#include "engine/lu_utils/stream_source.h"
#include "engine/pixels/records.h"

namespace lumora {

void WriteString(TStream& stream, std::wstring_view text) {
  const auto count = static_cast<std::int32_t>(text.size());
  stream.WriteBuffer(&count, sizeof count);
  stream.WriteBuffer(text.data(), text.size());
}

std::wstring ReadString(TStream& stream) {
  TStreamSource source(stream);
  return ToWide(pixels::ReadStringRecord(source));
}

}  // namespace lumora
