/*
 * Opens a shared library at run time and looks up its symbols, keeping a failure as text to be
 * read later rather than reporting it at once.
 */
#include "virelolibraryv1.h"

#include <dlfcn.h>

VireloLibraryV1::VireloLibraryV1(const char *fileName, const char *what) : m_fileName(fileName), m_what(what)
{
    m_handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        m_missing = QStringLiteral("Cannot load %1 (%2): %3")
                            .arg(QLatin1String(what), QLatin1String(fileName), QString::fromLocal8Bit(dlerror()));
}

void *VireloLibraryV1::symbol(const char *name)
{
    if (!m_handle)
        return nullptr;
    void *found = dlsym(m_handle, name);
    // The first failed lookup is kept; later ones leave the text alone.
    if (!found && m_missing.isEmpty())
        m_missing = QStringLiteral("Cannot load %1 (%2): no %3")
                            .arg(QLatin1String(m_what), QLatin1String(m_fileName), QLatin1String(name));
    return found;
}
