#include <windows.h>

#include "system.h"
#include "wide_text.h"

namespace platform {

std::optional<std::string> EnvironmentText(const char* name) {
  std::wstring wideName(name, name + std::char_traits<char>::length(name));  // names are ASCII
  const wchar_t* value = _wgetenv(wideName.c_str());
  if (value == nullptr) return std::nullopt;
  return Utf8FromWide(value);
}

}  // namespace platform
