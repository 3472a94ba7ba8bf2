#ifndef LOMTESTRECORDS_H
#define LOMTESTRECORDS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class VireloLOMV1;
class vCard;

// Shared by the metadata record tests: a record filled in every category the XML form
// carries, and a comparison of two records through their public operations.
namespace LomTestRecords {

vCard authorCard();
vCard illustratorCard();
// Fills every LOM element the XML form carries, in several languages, with contributors.
void fillLom(VireloLOMV1 *record);
// The differences between two records, one line each; empty when they hold the same.
QStringList differences(VireloLOMV1 *a, VireloLOMV1 *b);
// Parses the bytes with Python's xml.etree; returns "<root tag>|<prefix=uri ...>" or the error.
QString pythonRootAndNamespaces(const QByteArray &xml);

} // namespace LomTestRecords

#endif // LOMTESTRECORDS_H
