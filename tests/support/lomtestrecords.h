#ifndef LOMTESTRECORDS_H
#define LOMTESTRECORDS_H

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "localplatform.h"
#include "testsupport.h"

class QGridLayout;
class VireloLOMV1;
class VireloSCOLOMFrV1;
class vCard;

// Shared by the metadata record tests: a record filled in every category the XML form
// carries, and a comparison of two records through their public operations; for the metadata
// forms' tests, the record they are given and the signed-on teacher their gates wait for.
namespace LomTestRecords {

vCard authorCard();
vCard illustratorCard();
// Fills every LOM element the XML form carries, in several languages, with contributors.
void fillLom(VireloLOMV1 *record);
// The differences between two records, one line each; empty when they hold the same.
QStringList differences(VireloLOMV1 *a, VireloLOMV1 *b);
// Parses the bytes with Python's xml.etree; returns "<root tag>|<prefix=uri ...>" or the error.
QString pythonRootAndNamespaces(const QByteArray &xml);

// A ScoLOMFR record as the forms hold it (deleted through the event loop), filled by
// fillLom() unless told otherwise.
QSharedPointer<VireloSCOLOMFrV1> newScoLomFrRecord(bool filled = true);

// What a metadata form test class inherits (after QObject): the local platform with one
// teacher, the shared network manager signed on as that teacher and off again, and the
// form's widgets found by name.
class FormFixture
{
protected:
    // Starts the platform and points the XML web service at it; for initTestCase().
    bool startPlatform();
    // Signs the shared manager on as the teacher; true once the platform accepted.
    static bool signIn();
    // Forgets the sign-on, so that the next test starts signed out; for cleanup().
    static void signOut();
    template <typename T>
    static T *child(QWidget &form, const char *name) { return TestSupport::child<T>(form, name); }
    // The widget in a cell of a grid, or null where the cell is empty.
    static QWidget *at(QGridLayout *grid, int row, int column);

private:
    TestSupport::LocalPlatform m_platform;
};

} // namespace LomTestRecords

#endif // LOMTESTRECORDS_H
