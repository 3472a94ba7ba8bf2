#ifndef VIRELOFILEABOUTV1_H
#define VIRELOFILEABOUTV1_H

#include <QSharedPointer>
#include <QString>
#include <QWidget>

class VireloFileV1;

namespace Ui {
class VireloFileAboutV1;
}

// A small window showing the properties of one module package read from its metadata:
// title, address, size, authors with their roles and dates, summary, keywords and
// thumbnail. It opens the package through a module object of its own and deletes itself
// when it is closed; its creator shows it.
class VireloFileAboutV1 : public QWidget
{
    Q_OBJECT
public:
    VireloFileAboutV1(QWidget *parent, QString fileName);
    ~VireloFileAboutV1() override;

public slots:
    // Shows the module of that package; false (nothing changed) for an empty name, a
    // missing file or a package that cannot be opened.
    bool vroSetFileName(QString fileName = QString());

private:
    void fill();

    Ui::VireloFileAboutV1 *ui;
    QSharedPointer<VireloFileV1> m_file;
};

#endif // VIRELOFILEABOUTV1_H
