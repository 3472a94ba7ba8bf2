#ifndef EXERCICEENREGISTRE_H
#define EXERCICEENREGISTRE_H

#include "exerciceattente.h"

#include <QSharedPointer>

class VireloFileV1;

// Stand-in for the record-yourself exercise; it keeps the shared module object.
class ExerciceEnregistre : public ExerciceAttente
{
    Q_OBJECT
public:
    ExerciceEnregistre(QWidget *parent, QString moduleDir, QSharedPointer<VireloFileV1> module);

signals:
    // The pupil, leaving with unsaved recordings, accepted to save them.
    void signalExerciceEnregistreSaveRequested();

private:
    QSharedPointer<VireloFileV1> m_module;
};

#endif // EXERCICEENREGISTRE_H
