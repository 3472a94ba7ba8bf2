#ifndef TESTAPPLICATION_H
#define TESTAPPLICATION_H

#include <QApplication>

#include <memory>

namespace TestSupport {

// The program's application object, built with the program's identity as the program builds
// it. Its unit is the only one of the test support that includes the application object's
// header, and it sits in a small shared library of its own (virelotestapplication): a change
// of that header recompiles this unit and relinks no test.
std::unique_ptr<QApplication> makeProgramApplication(int &argc, char **argv);

} // namespace TestSupport

#endif // TESTAPPLICATION_H
