#include "framework/open_url.h"

#include <algorithm>
#include <cctype>

#include "framework/utils.h"

namespace Orvane {
namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void OpenURL::Open() {
  if (!IsBlank(URL)) Utils::OpenURL(URL);
}

}  // namespace Orvane
