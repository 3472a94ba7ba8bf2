/*
 * Builds the program's own application object from identity macros and returns it as a plain
 * QApplication. As Qt requires, argc and argv must stay valid for as long as the object lives.
 */
#include "testapplication.h"

#include "dunmarshidentity.h"
#include "vireloapplicationv1/vireloapplicationv1.h"

namespace TestSupport {

std::unique_ptr<QApplication> makeProgramApplication(int &argc, char **argv)
{
    return std::make_unique<VireloApplicationV1>(argc, argv, QStringLiteral(DUNMARSH_APPLICATION_NAME),
                                                 QStringLiteral(DUNMARSH_APPLICATION_VERSION),
                                                 QStringLiteral(DUNMARSH_ORGANISATION_DOMAIN),
                                                 QStringLiteral(DUNMARSH_ORGANISATION_NAME),
                                                 QStringLiteral(DUNMARSH_UNIT_VERSION));
}

} // namespace TestSupport
