// Whatever the reader accepts, the writer must turn into a text that reads back to the same text.

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/save_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::optional<PlayerData> read;
  try {
    read = from_save_text({reinterpret_cast<const char*>(bytes), size});
  } catch (const std::exception&) {
    return 0;
  }
  const std::string text = to_save_text(*read);
  if (to_save_text(from_save_text(text)) != text) std::abort();
  return 0;
}
