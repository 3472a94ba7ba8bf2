#ifndef VIRELOMEDIATHEQUEGETV1_H
#define VIRELOMEDIATHEQUEGETV1_H

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "virelomediathequecommonv1/virelomediathequecommonv1.h"

class QListWidgetItem;
class QNetworkReply;
class QTableWidgetItem;
class Ui_VireloMediathequeGetV1;
class VireloFileV1;
class VireloLOMV1;
class VireloNetworkAccessManagerV1;
class VireloVisionneuseImageV1;
class XmlRpcClient;

// Finds and fetches documents of one of the platform's document services (the media
// library, the data service, the fichiers service): a keyword search listed as a table and
// as a grid of thumbnails, a side panel with the chosen result, its preview in the image
// viewer, and its download into the service's local folder, skipped when the copy there has
// the same MD5. A module package is opened into the widget's module object; a picture is
// handed to the desktop; nothing else is opened. A search that finds nothing can be
// reported to the data service.
//
// What a service sends is outside input: every file name is reduced to its last component
// ("", "." and ".." refused) before it meets a folder, files are written privately, and a
// preview name travels as one encoded address segment.
class VireloMediathequeGetV1 : public QWidget, public VireloMediathequeCommon
{
    Q_OBJECT
    Q_PROPERTY(enumMediathequeOrData serviceDistant READ vroGetServiceDistant WRITE vroSetServiceDistant)
public:
    enum enumMediathequeView {
        vroMediathequeList = 0,
        vroMediathequeThumbnails = 1
    };
    Q_ENUM(enumMediathequeView)

    enum enumMediathequeSearchFileMime {
        vroMediathequeFileMimeAudio = 1,
        vroMediathequeFileMimeImage = 2,
        vroMediathequeFileMimeText = 4,
        vroMediathequeFileMimeVideo = 8
    };
    Q_DECLARE_FLAGS(enumMediathequeSearchFileMimes, enumMediathequeSearchFileMime)
    Q_FLAG(enumMediathequeSearchFileMimes)

    // Builds the widget on the service the source names ("data", "fichiers", else the media library).
    VireloMediathequeGetV1(QWidget *parent, QString source);
    ~VireloMediathequeGetV1() override;

    // The service searched.
    enumMediathequeOrData vroGetServiceDistant() const;
    // Chooses the service and points the client at its endpoint.
    void vroSetServiceDistant(enumMediathequeOrData service);
    // "data", "fichiers", anything else the media library.
    void vroSetServiceDistantByName(QString name);
    // The module object downloads open into (its record becomes the widget's record).
    void vroSetFile(QSharedPointer<VireloFileV1> file);
    QSharedPointer<VireloFileV1> vroGetFile();
    // The metadata record of the result last chosen or opened.
    QSharedPointer<VireloLOMV1> vroGetLOM();
    // The document kinds of the following searches.
    void vroSetSearchFileMimes(enumMediathequeSearchFileMimes kinds);
    // Shows the table (vroMediathequeList) or the grid.
    void vroSetView(enumMediathequeView view);
    // Puts the text into the search field and adds it as a keyword, as the search button does.
    void vroSearch(QString text);
    // Empties the results (and, with keywordsToo, the keywords and the suggestions).
    void vroClearResults(bool keywordsToo);
    void vroSetSearchVisible(bool visible);
    void vroHideCloseButton(const bool &hide);
    void vroHideDownloadButton();
    // An empty text hides the custom button; any other text shows it with that text.
    void vroSetCustomButton1Text(QString text);
    // Whether the custom button also downloads.
    void vroSetCustomButton1Downloads(bool downloads);
    void setCustomButton1Downloads(bool downloads);
    void vroSetCustomButton1Visible(bool visible);
    // Whether one click on a result downloads it.
    void vroSetSingleClickDownload(bool singleClick);
    void vroHideInfoPanel(bool hide);
    // Clicks the download button.
    void vroDownload();
    // The "URI" of the result chosen on the page on show; empty without one.
    QString vroGetSelectedURI();
    // Removes the chosen result from the page on show.
    void vroRemoveSelectedItem();
    // Asks for the metadata of the current resource.
    void vroDownloadLOM();
    // Asks whether a resource is already indexed; warns when it is.
    void vroCheckDoublon(QString text);
    // Lists the resources waiting for validation as results.
    void vroGetValidationWaitingList();
    // Lists the signed-in user's resources to modify as results (asked for as that user).
    void vroGetMyRessourcesToModifyList();

signals:
    // A download or a cached copy has been dealt with: 1 opened as a module into the module
    // object, 0 handed to the desktop, -1 not written or not opened (neither a module nor a picture).
    void signalMediathequeFileDownloaded(QSharedPointer<VireloFileV1> file, int code);
    void signalMediathequeLomDownloaded();
    void signalMediathequeCustomBouton1Clicked();
    void signalVroMediathequeGetCloseOrHide();

public slots:
    void vroSetListView();
    void vroSetIconeView();
    // Adds the search field's text as a keyword and searches.
    void on_btnRecherche_clicked();
    // Searches the keywords.
    void slotLanceRecherche();
    void rpcGetSearchList(QVariant &result, QNetworkReply *reply);
    void rpcGetFile(QVariant &result, QNetworkReply *reply);
    void rpcGetThumbnails(QVariant &result, QNetworkReply *reply);
    void rpcSendAlertNoRessource(QVariant &result, QNetworkReply *reply);
    void rpcGetValidationWaitingList(QVariant &result, QNetworkReply *reply);
    void rpcGetMyRessourcesToModifyList(QVariant &result, QNetworkReply *reply);
    void rpcGetLOM(QVariant &result, QNetworkReply *reply);
    void rpcVote(QVariant &result, QNetworkReply *reply);
    void rpcCheckDoublon(QVariant &result, QNetworkReply *reply);
    void lwMediathequeGetSimpleSetIcon(QListWidgetItem *item, QFileInfo picture);
    void lwMediathequeGetSimpleSetIcon(QString name, QFileInfo picture);
    void ajouteItemList(int row, QString id, QString uri, QString title, QString type, QString date, QString size,
                        QFileInfo thumbnail, QString author, int note, QString summary, QString keywords, QString md5,
                        QString fileName, QString mime, QByteArray lom);
    void communItemSelectionChange(QMap<int, QVariant> record);
    void on_twMediathequeGetComplet_itemSelectionChanged();
    void on_lwMediathequeGetSimple_itemSelectionChanged();
    void slotDownloadFinished(QNetworkReply *reply);
    // Ends the waiting state; a transport failure asks for a sign-in.
    void rpcFault(int code, QString message);
    void on_btnTelecharger_clicked();
    // Opens a downloaded file: a module into the module object, a picture or a PDF (told by
    // its content) on the desktop.
    void handleOpenFile(QString path);
    void on_btnCustom1_clicked();
    void on_cbAvertirQuandDispo_toggled(bool on);
    void on_btnSignaler_clicked();
    void on_tbVueIcones_clicked();
    void on_tbVueListe_clicked();
    void on_lwRechercheMotsCles_itemClicked(QListWidgetItem *item);
    void on_lwRechercheHierarchie_itemClicked(QListWidgetItem *item);
    void on_lwMediathequeGetSimple_itemDoubleClicked(QListWidgetItem *item);
    void on_twMediathequeGetComplet_itemDoubleClicked(QTableWidgetItem *item);
    // Previews the chosen result's picture.
    void on_btnImage_clicked();
    void on_tbClose_clicked();
    void on_leRecherche_editingFinished();

public:
    // The size text of a "docSize" (" %1 octets", " %1 Ko", " %1 Mo", " %1 Go").
    static QString vroSizeText(quint64 bytes);
    // The last component of a name a service sends; empty for "", "." and "..".
    static QString vroLocalName(const QString &name);
    // The thumbnail name of a file name for a service (its package extension as ".png").
    static QString vroThumbnailName(const QString &fileName, enumMediathequeOrData service);
    // The folders a service downloads into and keeps its thumbnails in.
    QDir vroDownloadFolder() const;
    QDir vroThumbnailFolder() const;

private:
    QNetworkReply *sendCall(const QString &method, const QVariantList &args, const char *resultSlot,
                            bool processEvents = true);
    void endWaiting();
    void showSearchReply(const QVariant &result);
    QMap<int, QVariant> selectedRecord() const;
    QString localPath(const QDir &folder, const QString &name) const;
    bool writePrivateFile(const QString &path, const QByteArray &content) const;

    Ui_VireloMediathequeGetV1 *ui = nullptr;
    QSharedPointer<VireloFileV1> m_file;
    XmlRpcClient *m_client = nullptr;
    QPointer<VireloNetworkAccessManagerV1> m_manager;
    QString m_currentDocumentId;
    enumMediathequeOrData m_service = vroMediatheque;
    enumMediathequeSearchFileMimes m_searchKinds;
    QDir m_cacheFolder;
    QDir m_dataFolder;
    QDir m_fichiersFolder;
    QDir m_cacheThumbnailsFolder;
    QDir m_dataThumbnailsFolder;
    QDir m_fichiersThumbnailsFolder;
    QSharedPointer<VireloLOMV1> m_lom;
    VireloVisionneuseImageV1 *m_viewer = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VireloMediathequeGetV1::enumMediathequeSearchFileMimes)

#endif // VIRELOMEDIATHEQUEGETV1_H
