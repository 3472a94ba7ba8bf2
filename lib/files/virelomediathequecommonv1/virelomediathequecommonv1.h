#ifndef VIRELOMEDIATHEQUECOMMONV1_H
#define VIRELOMEDIATHEQUECOMMONV1_H

#include <QMetaType>
#include <QString>

// The platform's three document services. The search widget and the publishing wizard
// both speak to one of them, chosen from a source text.
enum enumMediathequeOrData {
    vroMediatheque = 0,
    vroData = 1,
    vroFichiers = 2
};

// Known to the meta-object system, so that both widgets carry it as their "serviceDistant" property.
Q_DECLARE_METATYPE(enumMediathequeOrData)

// "data" and "fichiers" name the data and fichiers services; any other text the media library.
enumMediathequeOrData vroMediathequeOrDataFromSource(const QString &source);

// The empty base the search widget and the publishing wizard share.
class VireloMediathequeCommon
{
public:
    VireloMediathequeCommon();
};

#endif // VIRELOMEDIATHEQUECOMMONV1_H
