#ifndef VIRELOBOXFILEMANAGERV1_H
#define VIRELOBOXFILEMANAGERV1_H

#include <QSharedPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class VireloFileV1;
class VireloFlatBoutonV1;

// The page that opens and saves modules. Stand-in until the box file manager with its
// online boxes and media library lands: it lists the modules of the local box
// ("<home>/dunmarsh/vrobox/<application>") and those shipped in the working directory's
// "data" folder, opens one into its current module object and saves that object into the
// local box, with the modes, setters and signals of the real page.
class VireloBoxFileManagerV1 : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(enumVireloBoxFileManagerOpenOrSave openOrSave READ vroGetOpenOrSaveEnum WRITE vroSetOpenOrSaveEnum)
public:
    enum enumVireloBoxFileManagerOpenOrSave { vroOpen = 0, vroSave = 1, vroImport = 2 };
    Q_ENUM(enumVireloBoxFileManagerOpenOrSave)
    enum enumVireloBoxFileManagerSavingLocation { vroPC = 0, vroBoxPerso = 1, vroBoxShare = 2, vroMediatheque = 3 };
    Q_ENUM(enumVireloBoxFileManagerSavingLocation)

    explicit VireloBoxFileManagerV1(QWidget *parent = nullptr, enumVireloBoxFileManagerOpenOrSave openOrSave = vroOpen);
    ~VireloBoxFileManagerV1() override;

    // Keeps this module object as the one every open fills and every save writes.
    void vroSetFile(QSharedPointer<VireloFileV1> file);
    QSharedPointer<VireloFileV1> vroGetFile() const;
    // Sets the mode and clears the listing.
    void vroSetOpenOrSaveEnum(enumVireloBoxFileManagerOpenOrSave mode, QString importApplication = QString());
    enumVireloBoxFileManagerOpenOrSave vroGetOpenOrSaveEnum() const;
    // Puts a text into the save-name field.
    void vroSetFileName(QString name);
    // Lists the location again (only the local disk here).
    void vroRefresh(enumVireloBoxFileManagerSavingLocation location);

signals:
    void signalVroFileSelected(QSharedPointer<VireloFileV1> file);
    void signalVroFileSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location, QString path,
                            bool ok);
    void signalVroFileCloseOrHide();

public slots:
    // Opens the package at the absolute path (the local disk) into the current module
    // object; on success announces it with signalVroFileSelected(), on failure tells the
    // user why. The group and the progress flag serve the online boxes.
    void ouvertureFichier(QString name, QString group = QString(), bool progress = true);

private slots:
    void on_btnOuvrir_clicked();
    void on_btnNomFichierSauvegarder_clicked();
    void on_btnFermer_clicked();

private:
    QString localBoxPath() const;
    void retranslate();
    void changeEvent(QEvent *event) override;

    QSharedPointer<VireloFileV1> m_file;
    enumVireloBoxFileManagerOpenOrSave m_mode;
    QLabel *m_titre;
    QListWidget *m_liste;
    QLineEdit *m_nomFichier;
    VireloFlatBoutonV1 *m_btnOuvrir;
    VireloFlatBoutonV1 *m_btnSauvegarder;
    VireloFlatBoutonV1 *m_btnFermer;
};

#endif // VIRELOBOXFILEMANAGERV1_H
