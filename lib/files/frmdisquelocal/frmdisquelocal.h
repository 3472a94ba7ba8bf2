#ifndef FRMDISQUELOCAL_H
#define FRMDISQUELOCAL_H

#include <QString>
#include <QStringList>
#include <QWidget>

namespace Ui {
class frmDisqueLocal;
}

// A small search page over a given list of local files: the files whose path matches the
// typed text (a regular expression, case ignored) are listed as icons with the thumbnail
// the desktop's thumbnailer keeps for them.
class frmDisqueLocal : public QWidget
{
    Q_OBJECT
public:
    explicit frmDisqueLocal(QWidget *parent = nullptr);
    ~frmDisqueLocal() override;

    // The paths searched, in this order.
    void setFichiers(const QStringList &paths);

    // The desktop thumbnail of a file: "<cache>/thumbnails/normal/<md5 of its URI>.png" in
    // $XDG_CACHE_HOME (else "<home>/.cache"), then the older "<home>/.thumbnails/normal";
    // empty when neither holds one.
    static QString thumbnailPath(const QString &file);

public slots:
    void on_btnRecherche_clicked();

private:
    Ui::frmDisqueLocal *ui;
    QStringList m_fichiers;
};

#endif // FRMDISQUELOCAL_H
