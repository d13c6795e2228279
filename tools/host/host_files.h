#pragma once

// Where the host finds its companions. Installed, they lie beside the executable (a private
// program folder); in a build tree the library is in lib/ beside bin/.

#include <string>

namespace rv {

// The first of <exe folder>/librvwiz.so and <exe folder>/../lib/librvwiz.so that exists;
// empty when neither does.
std::string FindRvwizLibrary();
// <exe folder>/restarter and <exe folder>/bildpak.rcc, whether or not they exist.
std::string RestarterPath();
std::string BildpakPath();

}  // namespace rv
