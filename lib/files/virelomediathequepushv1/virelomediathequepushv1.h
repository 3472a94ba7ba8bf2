#ifndef VIRELOMEDIATHEQUEPUSHV1_H
#define VIRELOMEDIATHEQUEPUSHV1_H

#include <QDomElement>
#include <QMap>
#include <QPointer>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "virelomediathequecommonv1/virelomediathequecommonv1.h"

class QDate;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QNetworkReply;
class QShowEvent;
class QTemporaryDir;
class QTreeWidgetItem;
class Ui_VireloMediathequePushV1;
class VireloFileV1;
class VireloNetworkAccessManagerV1;
class VireloSCOLOMFrV1;
class VireloMediathequeClassificationV1;
class VireloMediathequePublisherV1;
class VireloMediathequeRecordBindingV1;
struct VireloMediathequeAnswerV1;
class vCard;

// The publishing wizard: shows a module's metadata on three pages (general data and
// contributions, educational data and licence, classification), lets the teacher complete
// it, and publishes the module with its metadata from a fourth page to one of the
// platform's document services. The teacher leaves it with the quit button, which asks the
// host to hide it; an upload in progress keeps the navigation locked until its answer.
class VireloMediathequePushV1 : public QWidget, public VireloMediathequeCommon
{
    Q_OBJECT
    Q_PROPERTY(enumMediathequeOrData serviceDistant READ vroGetServiceDistant WRITE vroSetServiceDistant)

public:
    // Builds the form for the service the source text names ("data", "fichiers", anything
    // else the media library), with an empty record and module of its own.
    VireloMediathequePushV1(QWidget *parent = nullptr, QString source = QString());
    ~VireloMediathequePushV1() override;

    enumMediathequeOrData vroGetServiceDistant() const;
    // Points the wizard at the service's upload endpoint and shows its first page.
    void vroSetServiceDistant(enumMediathequeOrData service);
    // "data" and "fichiers" (exact) name those services; anything else the media library.
    void vroSetServiceDistantByName(QString name);
    // Adopts the module and its own record, refills every page and readies the upload.
    void vroSetFile(QSharedPointer<VireloFileV1> file);
    // Shows another record (the module stays).
    void vroSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom);
    // An identifier to replace instead of asking for a new one.
    void vroSetURI(QString uri);
    // An identifier whose metadata alone the upload button sends.
    void vroSetLOMUpdateURI(QString uri);
    // The MIME type sent with the package ("application/virelo").
    void vroSetMimeType(QString mime);
    // Writes the package (identifier given) and sends it.
    void vroUploadFile(QString identifier);
    // Sends only the record of the LOM update identifier.
    void vroUpdateFileLOM();
    // Accepts or refuses a published resource.
    void vroModerationAccept(QString uri);
    void vroModerationDeny(QString uri, QString motif);

signals:
    // 1 accepted ("2xx"), -1 refused ("4xx", "5xx"), 0 anything else.
    void signalMediathequePushFileUploaded(int code);
    // A publication has ended (the navigation is free again).
    void signalMediathequePushFileOver(bool over);
    // The teacher asks to leave the wizard.
    void signalMediathequePushCloseOrHide();

public slots:
    void slotVroMediathequePushClean();
    void slotUpdateInterfaceFromLom();
    void slotUpdateLomFromInterface();
    void on_btnVireloMediathequePushUpload_clicked();
    void on_btnVireloMediathequePushClose_clicked();
    void rpcGetNewURI(QVariant &reply, QNetworkReply *networkReply);
    void rpcSetFile(QVariant &reply, QNetworkReply *networkReply);
    void rpcFault(int code, const QString &message);
    void gestionBtnSuivantPrecedent(int delta);
    void on_btnVireloMediathequePushPrecedent_clicked();
    void on_btnVireloMediathequePushSuivant_clicked();
    void on_cbLOMLang_currentIndexChanged(QString label);
    void slotKeywordsDownloaded();
    void slotDeleteItemKeywords();
    void on_VireloMediathequePushbtnAjoutMotCle_clicked();
    void on_VireloMediathequePushlwSuggestions_itemDoubleClicked(QListWidgetItem *item);
    void on_VireloMediathequePushleMotCleManuel_returnPressed();
    void on_VireloMediathequePushbtnAjoutMotCle_2_clicked();
    void on_cbLOM1_10_currentIndexChanged(QString label);
    void on_lwLOM1_10_itemClicked(QListWidgetItem *item);
    void on_btnPlus2_3_clicked();
    void on_lwScoLOMFR2_3_itemClicked(QListWidgetItem *item);
    void on_cbLOM5_2_currentIndexChanged(QString label);
    void on_lwLOM5_2_itemClicked(QListWidgetItem *item);
    void on_cbLOM5_6_currentIndexChanged(QString label);
    void on_lwLOM5_6_itemClicked(QListWidgetItem *item);
    void on_cbLOM5_12_currentIndexChanged(QString label);
    void on_lwLOM5_12_itemClicked(QListWidgetItem *item);
    void on_cbLOM5_14_currentIndexChanged(QString label);
    void on_lwLOM5_14_itemClicked(QListWidgetItem *item);
    void on_cbLOM5_15_currentIndexChanged(QString label);
    void on_lwLOM5_15_itemClicked(QListWidgetItem *item);
    void on_cbLOM5_16_currentIndexChanged(QString label);
    void on_lwLOM5_16_itemClicked(QListWidgetItem *item);
    void on_VireloMediathequePushlwMotsCles_customContextMenuRequested(QPoint pos);
    // Adds the terms below element under parent (top-level terms italic unless nested).
    void examineChildElements(QDomElement element, QTreeWidgetItem *parent, bool nested = false);
    // Adds the classification purposes that name a nomenclature under parent.
    void examineChildElementsBis(QDomElement element, QTreeWidgetItem *parent);
    void on_twLOM9_1_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_lwLOM9_1selection_itemClicked(QListWidgetItem *item);
    void on_stackedWidgetVireloMediathequePush_currentChanged(int index);
    void on_btnVireloMediathequePushQuit_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addKeyword(const QString &text);
    void writeClassificationsToRecord();
    void readClassificationsFromRecord();
    void logLine(const QString &line);
    void setWaiting(bool waiting);
    // The publication stopped before its answer: the teacher may try again or leave.
    void publicationStopped();
    QString frenchTitle() const;
    // Around every call of the upload family: the upload button is locked before it, the
    // wait shown after it.
    void beginSending();
    void afterSending();
    // The publisher's answers.
    void identifierAnswered(const QString &identifier);
    void publicationAnswered(const VireloMediathequeAnswerV1 &answer);

    Ui_VireloMediathequePushV1 *ui;
    QSharedPointer<VireloSCOLOMFrV1> m_lom;
    QSharedPointer<VireloFileV1> m_file;
    VireloMediathequePublisherV1 *m_publisher = nullptr;
    QPointer<VireloNetworkAccessManagerV1> m_manager;
    QString m_mimeType;
    QString m_presetUri;
    QString m_lomUpdateUri;
    QMenu *m_keywordMenu = nullptr;
    VireloMediathequeClassificationV1 *m_classification = nullptr;
    VireloMediathequeRecordBindingV1 *m_binding = nullptr;
    QWidget *m_lastPage = nullptr;

    // The emptying of the form returns to the first page without writing the classifications.
    bool m_cleaning = false;
    bool m_waiting = false;
    // The private folder the published package is written into; replaced by each publication.
    QScopedPointer<QTemporaryDir> m_packageFolder;
};

#endif // VIRELOMEDIATHEQUEPUSHV1_H
