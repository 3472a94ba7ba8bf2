#ifndef VIRELOBOXFILEMANAGERV1_H
#define VIRELOBOXFILEMANAGERV1_H

#include <QDir>
#include <QMap>
#include <QNetworkReply>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

#include "vireloboxfilemanagerv1/vireloboxthumbnailcachev1.h"

class QListWidgetItem;
class QShowEvent;
class QTableWidgetItem;
class QTemporaryDir;
class VireloFileV1;
class VireloMediathequeGetV1;
class VireloNetworkAccessManagerV1;
class VireloBoxServiceClientV1;
namespace Ui {
class VireloBoxFileManagerV1;
}

// The names of the four locations, as the thumbnail cache files use them.
QMap<int, QString> vroBoxFileManagerLocationNames();

// The page through which modules are opened and saved (and imported from another program of
// the family): over the local disk, the personal and shared online boxes and the media
// library. Opening writes into the one module object it shares with its caller and
// announces it; saving writes that object out and reports the outcome.
//
// Online boxes need the sign-on: without it the page shows its embedded login form and
// comes back to the chosen box once signed in. What comes from the file service never
// chooses a path: downloads and box saves go to a private temporary folder, only the last
// component of a name is used, and only modules and pictures are opened.
class VireloBoxFileManagerV1 : public QWidget
{
    Q_OBJECT
public:
    enum enumVireloBoxFileManagerOpenOrSave {
        vroOpen = 0,
        vroSave = 1,
        vroImport = 2
    };
    Q_ENUM(enumVireloBoxFileManagerOpenOrSave)

    enum enumVireloBoxFileManagerDisplaySimpleOrComplete {
        vroDisplaySimple = 0,
        vroDisplayComplete = 1
    };
    Q_ENUM(enumVireloBoxFileManagerDisplaySimpleOrComplete)

    enum enumVireloBoxFileManagerSavingLocation {
        vroPC = 0,
        vroBoxPerso = 1,
        vroBoxShare = 2,
        vroMediatheque = 3
    };
    Q_ENUM(enumVireloBoxFileManagerSavingLocation)

    Q_PROPERTY(enumVireloBoxFileManagerOpenOrSave openOrSave READ vroGetOpenOrSaveEnum WRITE setOpenOrSave)
    Q_PROPERTY(enumVireloBoxFileManagerDisplaySimpleOrComplete displaySimpleOrComplete
               READ vroGetDisplaySimpleOrCompleteEnum WRITE vroSetDisplaySimpleOrCompleteEnum)

    explicit VireloBoxFileManagerV1(QWidget *parent = nullptr, enumVireloBoxFileManagerOpenOrSave openOrSave = vroOpen);
    ~VireloBoxFileManagerV1() override;

    // Sets the mode (and, for the import mode, the program whose local box is listed) and
    // empties the views; nothing is listed until a location is chosen or refreshed.
    void vroSetOpenOrSaveEnum(enumVireloBoxFileManagerOpenOrSave mode, QString importApplication = QString());
    // The folder of this program's local box, where "Mon PC" saves ("<home>/dunmarsh/vrobox/<program>").
    static QString vroLocalBoxPath();
    enumVireloBoxFileManagerOpenOrSave vroGetOpenOrSaveEnum() const { return m_openOrSave; }
    // The module object every open fills and every save writes; shared with the search widget.
    void vroSetFile(QSharedPointer<VireloFileV1> file);
    QSharedPointer<VireloFileV1> vroGetFile() const { return m_file; }
    // Puts a name into the save-name field.
    void vroSetFileName(QString name);
    // Lists a location as its button does, then fits the table to its contents.
    void vroRefresh(enumVireloBoxFileManagerSavingLocation location);
    // Chooses the icon view or the table for the next listing.
    void vroSetDisplaySimpleOrCompleteEnum(const enumVireloBoxFileManagerDisplaySimpleOrComplete &display);
    enumVireloBoxFileManagerDisplaySimpleOrComplete vroGetDisplaySimpleOrCompleteEnum() const { return m_display; }
    // Hides or shows the search widget's close button.
    void vroHideMediathequeCloseButton(const bool &hide);
    // The location shown.
    enumVireloBoxFileManagerSavingLocation vroGetCurrentLocation() const { return m_location; }
    // Why the last save failed, as the page has already told the user in its message (empty
    // while a save is on its way and after one that succeeded).
    QString vroGetLastSaveError() const { return m_lastSaveError; }
    // Whether a save into a box waits for the file service's answer.
    bool vroIsSaving() const;
    // Ends the save into a box that waits (as its progress bar's "Annuler" does); the outcome
    // is told and announced as for any failed save.
    void vroCancelSave();

signals:
    // A module was opened into the module object (open and save modes; and every download of
    // the embedded search widget).
    void signalVroFileSelected(QSharedPointer<VireloFileV1> file);
    // The same in the import mode.
    void signalVroFileSelectedImport(QSharedPointer<VireloFileV1> file);
    // A save ended: where, the file written (a path for the disk, a name for a box) and
    // whether it succeeded.
    void signalVroFileSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                            QString file, bool success);
    // The close button was clicked.
    void signalVroFileCloseOrHide();
    // A box download was refused by the file service.
    void signalVroBoxFileManagerDownloadError(QNetworkReply::NetworkError error);

public slots:
    // Opens a file of the current location: a path on the disk, a name (and group) in a box.
    void ouvertureFichier(QString name, QString group = QString(), bool progress = true);
    // Sends the file at path into the current box ("same": under its own name).
    void slotUploadFile(QString path, QString group = QString(), QString fileName = QStringLiteral("same"));
    void rpcVireloBoxFileList(QVariant &result, QNetworkReply *reply);
    void rpcVireloBoxGetFile(QVariant &result, QNetworkReply *reply);
    void rpcFault(int code, QString message);
    void rpcFaultFileUpload(int code, QString message);
    void rpcFileUpload(QVariant &result, QNetworkReply *reply);
    void rpcGetThumbnails(QVariant &result, QNetworkReply *reply);
    void on_twComplet_itemDoubleClicked(QTableWidgetItem *item);
    void on_leRecherche_returnPressed();
    void on_lwSimple_itemDoubleClicked(QListWidgetItem *item);
    void on_btnMonPC_clicked();
    void on_btnMediatheque_clicked();
    void on_btnBoxPerso_clicked();
    void on_btnBoxPartagee_clicked();
    void on_btnOuvrir_clicked();
    void on_btnSupprimer_clicked();
    // Empties the views and shows the widgets of the mode.
    void nettoyageComplet();
    void on_btnNomFichierSauvegarder_clicked();
    void on_twComplet_itemClicked(QTableWidgetItem *item);
    // Asks whether the existing file may be replaced.
    void demandeConfirmationSauvegardeFichier(QString file);
    void on_btnFermer_clicked();
    // A refused or cancelled sign-in: tells the user and falls back to the local disk.
    void ifAuthenticateFailed();
    void slotVroBoxFileManagerConfirmSave();
    void on_cbChoixAppliImporter_currentIndexChanged(int index);
    // Deletes the file the user confirmed.
    void slotDeleteFile();
    // Moves the file service to the school server for a school login.
    void slotSSOStatusChanged(int status);
    void on_btnChangeAffichage_clicked();
    void slotVroBoxFileManagerSaveOnPC();
    void slotVroBoxFileManagerSaveOnBox(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location);
    // Enables open and delete while a file is selected.
    void slotManageOpenButton();
    void on_btnRechercher_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setOpenOrSave(enumVireloBoxFileManagerOpenOrSave mode) { vroSetOpenOrSaveEnum(mode); }
    void vroRefreshInfoLine();
    void vroShowDisplayPage();
    void fillImportList();
    void applyConfiguration();
    void applyShopLink();
    void askSignIn(const char *retrySlot);
    // Asks for the listing of an online box through that method once signed on; otherwise
    // the sign-on page, which comes back through retrySlot.
    void listOnlineBox(const QString &method, const char *retrySlot);
    void computeLocalFolders();
    void listLocalFolder(const QDir &folder);
    bool saveNameAcceptable(const QString &name);
    static QString packageFileName(const QString &name);
    // Where the cache keeps the picture of a file of the box shown.
    QString boxThumbnailPath(const QString &fileName, const QString &group) const;
    QString downloadFolder();
    // A double-clicked file: the overwrite question when saving, otherwise its opening.
    void chooseFile(const QString &name);
    void openLocalFile(const QString &path);
    void announceOpened();
    bool mayDelete(const QString &path) const;
    void removeDeletedFromViews(const QString &path);
    void uploadFailed(const QString &text);
    // Tells the user, in one message over the window, that the save failed and why.
    void saveFailed(const QString &headline, const QString &reason);
    // Writes the module's package without the writer's own message (the page tells).
    bool writePackage(const QString &path);
    void setWaitCursor();
    void restoreWaitCursor();
    QWidget *currentPage() const;
    QWidget *messageParent();

    Ui::VireloBoxFileManagerV1 *ui = nullptr;
    VireloBoxServiceClientV1 *m_client = nullptr;
    QPointer<VireloNetworkAccessManagerV1> m_manager;
    QSharedPointer<VireloFileV1> m_file;
    enumVireloBoxFileManagerSavingLocation m_location = vroPC;
    QDir m_localBoxDir;
    VireloBoxThumbnailCacheV1 m_thumbnails;
    enumVireloBoxFileManagerOpenOrSave m_openOrSave = vroOpen;
    enumVireloBoxFileManagerDisplaySimpleOrComplete m_display = vroDisplayComplete;
    QString m_importApplication;
    bool m_overwriteConfirmed = false;
    QStringList m_localNameFilters;
    VireloMediathequeGetV1 *m_mediathequeGet = nullptr;
    // Private folder of downloads and of packages on their way to a box (made on first use).
    std::unique_ptr<QTemporaryDir> m_transferDir;
    // The file the delete question was asked about: the one deleted on its answer.
    QString m_pendingDelete;
    // The name typed for a save that waits for a sign-in, given back when it retries.
    QString m_pendingSaveName;
    QString m_lastSaveError;
    // The upload waiting for its answer, and how much of its request was sent.
    QPointer<QNetworkReply> m_uploadReply;
    qint64 m_uploadSent = 0;
    qint64 m_uploadTotal = 0;
    // The listing request whose answer the views wait for, and the box each thumbnails
    // request was made for.
    QPointer<QNetworkReply> m_listReply;
    QMap<QNetworkReply *, enumVireloBoxFileManagerSavingLocation> m_thumbnailRequests;
    // What the last listing held beyond what the views show.
    qint64 m_entriesNotShown = 0;
    qint64 m_groupsNotShown = 0;
    // Wait cursors pushed by this page and not restored yet: it never pops another's.
    int m_waitCursors = 0;
};

#endif // VIRELOBOXFILEMANAGERV1_H
