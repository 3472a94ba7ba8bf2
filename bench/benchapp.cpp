/*
 * Builds the application object the bench programs run under: the short form supplies the
 * program's identity constants and calls the long form, which constructs the object and hands its
 * ownership to the caller as a QApplication.
 */
#include "benchapp.h"

#include "dunmarshidentity.h"
#include "vireloapplicationv1/vireloapplicationv1.h"

std::unique_ptr<QApplication> benchMakeApplication(int &argc, char **argv)
{
    return benchMakeApplication(argc, argv, QStringLiteral(DUNMARSH_APPLICATION_NAME),
                                QStringLiteral(DUNMARSH_APPLICATION_VERSION),
                                QStringLiteral(DUNMARSH_ORGANISATION_DOMAIN),
                                QStringLiteral(DUNMARSH_ORGANISATION_NAME),
                                QStringLiteral(DUNMARSH_UNIT_VERSION));
}

// QApplication needs argc and argv to stay valid for its whole life, so argc is taken by
// reference, not copied.
std::unique_ptr<QApplication> benchMakeApplication(int &argc, char **argv, const QString &name,
                                                   const QString &version, const QString &domain,
                                                   const QString &organisation,
                                                   const QString &unitVersion)
{
    return std::make_unique<VireloApplicationV1>(argc, argv, name, version, domain, organisation,
                                                 unitVersion);
}
