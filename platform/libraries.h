#pragma once

#include <initializer_list>

// Functions of a shared library that the process has loaded already (a database driver's
// client library); nothing is loaded for them.
namespace libraries {

// The first of the names that is loaded, or nullptr. Always nullptr where the system has no
// such look-up (Windows).
void *loaded(std::initializer_list<const char *> names);
// A function of a library loaded(), or nullptr.
void *function(void *library, const char *name);

} // namespace libraries
