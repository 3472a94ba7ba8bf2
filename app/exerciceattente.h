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

class ExerciceImagesEnOrdre : public ExerciceAttente
{
    Q_OBJECT
public:
    ExerciceImagesEnOrdre(int avecTexte, QWidget *parent, QString moduleDir)
        : ExerciceAttente(parent, moduleDir, tr("Remets les images dans l'ordre")), m_avecTexte(avecTexte) {}

private:
    int m_avecTexte;
};

#endif // EXERCICEATTENTE_H
