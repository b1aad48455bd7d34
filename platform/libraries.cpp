/*
 * Finds libraries already in the process by dlopen() with RTLD_NOLOAD, which never maps a new one,
 * and their symbols by dlsym(); off Unix both functions answer nullptr.
 */
#include "platform/libraries.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace libraries {

void *loaded(std::initializer_list<const char *> names)
{
#ifdef Q_OS_UNIX
    for (const char *name : names) {
        if (void *library = ::dlopen(name, RTLD_NOW | RTLD_NOLOAD))
            return library;
    }
#else
    Q_UNUSED(names);
#endif
    return nullptr;
}

void *function(void *library, const char *name)
{
#ifdef Q_OS_UNIX
    return library ? ::dlsym(library, name) : nullptr;
#else
    Q_UNUSED(library);
    Q_UNUSED(name);
    return nullptr;
#endif
}

} // namespace libraries
