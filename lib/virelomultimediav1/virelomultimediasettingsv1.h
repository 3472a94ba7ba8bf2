#ifndef VIRELOMULTIMEDIASETTINGSV1_H
#define VIRELOMULTIMEDIASETTINGSV1_H

#include <QObject>

// Placeholder of the process's one multimedia settings object.
class VireloMultiMediaSettingsV1 : public QObject
{
    Q_OBJECT
public:
    explicit VireloMultiMediaSettingsV1(QObject *parent = nullptr);
    ~VireloMultiMediaSettingsV1() override;
};

#endif // VIRELOMULTIMEDIASETTINGSV1_H
