#ifndef EXERCICEATTENTE_H
#define EXERCICEATTENTE_H

#include <QPointer>
#include <QWidget>

// Stand-in for an exercise not built yet: a panel over its host saying so, which ends the
// exercise (deleting it, hence exerciseExited()) when the pupil leaves it.
class ExerciceAttente : public QObject
{
    Q_OBJECT
public:
    ExerciceAttente(QWidget *parent, const QString &moduleDir, const QString &nom);
    ~ExerciceAttente() override;

signals:
    void exerciseExited();

private:
    QPointer<QWidget> m_panel;
    QString m_moduleDir;
};

class ExerciceAssocieTexte : public ExerciceAttente
{
    Q_OBJECT
public:
    ExerciceAssocieTexte(QWidget *parent, QString moduleDir)
        : ExerciceAttente(parent, moduleDir, tr("Associe les textes et les images")) {}
};

class ExerciceEcouteHistoire : public ExerciceAttente
{
    Q_OBJECT
public:
    ExerciceEcouteHistoire(QWidget *parent, QString moduleDir)
        : ExerciceAttente(parent, moduleDir, tr("Écoute l'histoire")) {}
};

#endif // EXERCICEATTENTE_H
