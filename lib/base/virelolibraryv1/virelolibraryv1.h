#ifndef VIRELOLIBRARYV1_H
#define VIRELOLIBRARYV1_H

#include <QString>

// A library reached through the loader at its first use rather than linked, so that a start
// that needs none of it does not load it: opened once by its file name, its functions looked
// up by name. It is never unloaded: what it set up stays for the rest of the run.
class VireloLibraryV1
{
public:
    // Opens the library; `what` names it in the messages ("espeak-ng").
    VireloLibraryV1(const char *fileName, const char *what);

    // The function of that name, or null; a name not found is said by missing(). Nothing is
    // looked up in a library that did not open.
    template <typename Function>
    void resolve(const char *name, Function *function)
    {
        *function = reinterpret_cast<Function>(symbol(name));
    }

    // Why the library cannot be used: empty when it opened and every name asked for was found.
    QString missing() const { return m_missing; }

private:
    void *symbol(const char *name);

    const char *m_fileName;
    const char *m_what;
    void *m_handle = nullptr;
    QString m_missing;
};

#endif // VIRELOLIBRARYV1_H
