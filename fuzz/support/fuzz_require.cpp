/*
 * Ends the process at the first broken property, naming it on stderr.
 */
#include "support/fuzz_require.h"

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

void PropertyBroken(std::string_view what) {
  // The precision limits the read to the view's length, since a string_view need not end in a
  // null.
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace FuzzSupport
