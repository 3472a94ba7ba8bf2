/*
 * Searches a remote document service, lists what it finds and fetches the chosen document.
 * Keywords gather in a list widget, slotLanceRecherche sends them, and showSearchReply puts each
 * titled record into both a table and an icon grid, with its data stored on the items. Selecting
 * an item reads that data back into the detail fields and m_lom; downloading writes a local file
 * that handleOpenFile opens or refuses. Calls go through sendCall, and their answer slot or
 * rpcFault must call endWaiting. m_service decides the server address, the folders and the
 * thumbnail names, so it should change only between calls.
 */
#include "virelomediathequegetv1.h"

#include "ui_virelomediathequegetv1.h"

#include "virelofilev1/virelofilev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "vireloloadinganimationv1/vireloloadinganimationv1.h"
#include "virelologgerv1/virelologgerv1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomimetypesv1/virelodesktopfilev1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelovisionneuseimagev1/virelovisionneuseimagev1.h"
#include "xmlrpcclient/xmlrpcclient.h"
#include "xmlrpcv1/xmlrpcfault.h"
#include "xmlrpcv1/xmlrpctext.h"
#include "vireloscreenv1/virelowaitcursorv1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

// The application that hands every file to the desktop: the platform's configuration tool.
const char *const desktopToolName = "virelo-tessaly";
const int transportFailure = -32300;
const int thanksShownMs = 5000;

// Keys under which a result is kept on its items. The selection code loops from RoleId to
// RoleTitle, so the values must stay consecutive and a new role belongs before RoleTitle.
// RolePicture is set on grid items only; a record read from the table has an invalid value there.
enum Role {
    RoleId = Qt::UserRole + 1,
    RoleUri,
    RoleThumbnail,
    RoleAuthor,
    RoleNote,
    RoleSummary,
    RoleKeywords,
    RoleMd5,
    RoleFileName,
    RoleMime,
    RoleLom,
    RolePicture,
    RoleTitle
};

QString text(const QVariantMap &record, const char *key)
{
    return vroXmlRpcText(record.value(QLatin1String(key)));
}

bool isModuleName(const QString &path)
{
    // The comparison is case-sensitive: "a.vro" is a module name, "a.VRO" is not.
    return path.endsWith(QLatin1String(".vro")) || path.endsWith(QLatin1String(".vrb"))
        || path.endsWith(QLatin1String(".vrf"));
}

// A module package is a zip container.
bool looksLikeModule(const QString &path)
{
    QFile file(path);
    // The name is tested first, so a file with another suffix is not even opened. A file shorter
    // than four bytes yields a shorter array and fails the comparison.
    return isModuleName(path) && file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4);
}

// Creates a folder with its parents; the folders made here are the user's alone.
QDir makeFolder(const QString &path)
{
    QDir folder(path);
    // Rights are set only after mkpath has made the folder; one that already exists keeps the
    // rights it has.
    if (!folder.exists() && QDir().mkpath(path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

} // namespace

VireloMediathequeGetV1::VireloMediathequeGetV1(QWidget *parent, QString source)
    : QWidget(parent)
    , ui(new Ui_VireloMediathequeGetV1)
{
    // Listeners may take the downloads through queued connections.
    qRegisterMetaType<QSharedPointer<VireloFileV1>>();
    ui->setupUi(this);
    m_manager = VireloNetworkAccessManagerV1::vroShared();
    // The client has to exist before vroSetServiceDistant runs, because that method gives it the
    // server address.
    m_client = new XmlRpcClient(this);
    vroSetServiceDistant(vroMediathequeOrDataFromSource(source));
    for (int column = 0; column < ui->twMediathequeGetComplet->columnCount(); ++column)
        ui->twMediathequeGetComplet->setColumnWidth(column, 100);

    auto *file = new VireloFileV1(this);
    file->setObjectName(QStringLiteral("depuis virelomediathequeget"));
    m_file = QSharedPointer<VireloFileV1>(file, &QObject::deleteLater);
    m_lom = QSharedPointer<VireloLOMV1>(new VireloSCOLOMFrV1(), &QObject::deleteLater);

    const QString home = QDir::homePath();
    const QString application = QCoreApplication::applicationName();
    // The path ends in the application's name, so two applications keep separate media library
    // downloads, while the data and fichiers folders below are common to them.
    m_cacheFolder = makeFolder(home + QStringLiteral("/dunmarsh/.vrobox_cache/") + application);
    m_dataFolder = makeFolder(home + QStringLiteral("/dunmarsh/vrbbox/"));
    m_fichiersFolder = makeFolder(home + QStringLiteral("/dunmarsh/vrfbox/"));
    // The thumbnail folders come after their parents on purpose. Made first, mkpath would create
    // the parent along the way, and makeFolder would then find it existing and leave its default
    // rights.
    m_cacheThumbnailsFolder = makeFolder(m_cacheFolder.absolutePath() + QStringLiteral("/.thumbnails"));
    // The data service's thumbnails keep a folder of their own beside its downloads, so that a
    // picture and its thumbnail of the same name never overwrite each other.
    m_dataThumbnailsFolder = makeFolder(m_dataFolder.absolutePath() + QStringLiteral("/.thumbnails"));
    m_fichiersThumbnailsFolder = makeFolder(m_fichiersFolder.absolutePath() + QStringLiteral("/.thumbnails"));

    ui->btnCustom1->hide();
    ui->stackedWidget->setCurrentWidget(ui->PageRecherche);
    ui->frmMerciNouvelleRecherche->hide();
    ui->leRecherche->setPlaceholderText(tr("Saisissez ici votre recherche ..."));

    m_viewer = new VireloVisionneuseImageV1(this, true);
    m_viewer->hide();
    m_viewer->vroSetDelaiFermeture(0);
}

VireloMediathequeGetV1::~VireloMediathequeGetV1()
{
    delete m_viewer;
    delete ui;
    // Deleting a child takes it off its parent's list, so the QWidget destructor does not meet it
    // again.
    delete m_client;
    // Calls still under way have each set a wait cursor for this widget, and no slot will be left
    // to give it back, so all of them are restored at once.
    VireloWaitCursorV1::vroRestoreAll(this);
    m_file.reset();
    m_lom.reset();
}

// --- Service, module object, options ---

enumMediathequeOrData VireloMediathequeGetV1::vroGetServiceDistant() const
{
    return m_service;
}

void VireloMediathequeGetV1::vroSetServiceDistant(enumMediathequeOrData service)
{
    // The answer slots read m_service when the reply arrives, not when the call was sent, so the
    // folders and names they use are those of the service set at that moment.
    m_service = service;
    QString base;
    switch (service) {
    case vroData:
        base = VireloNetworkSettingsV1::dataServer();
        break;
    case vroFichiers:
        base = VireloNetworkSettingsV1::fichiersServer();
        break;
    default:
        base = VireloNetworkSettingsV1::mediathequeServer();
        break;
    }
    // The two parts are joined without a separator, so the configured server address has to end
    // with "/".
    m_client->setUrl(QUrl(base + QStringLiteral("Xserver2.php")));
}

void VireloMediathequeGetV1::vroSetServiceDistantByName(QString name)
{
    vroSetServiceDistant(vroMediathequeOrDataFromSource(name));
}

void VireloMediathequeGetV1::vroSetFile(QSharedPointer<VireloFileV1> file)
{
    // Refusing null keeps m_file set for the whole life of the widget, which the other methods
    // count on: they use it without a test.
    if (!file)
        return;
    m_file = file;
    // From here m_lom is the module's own metadata object. The methods that import metadata
    // compare the two pointers and switch to a separate object before writing.
    m_lom = file->vroFileGetLOM();
}

QSharedPointer<VireloFileV1> VireloMediathequeGetV1::vroGetFile()
{
    return m_file;
}

QSharedPointer<VireloLOMV1> VireloMediathequeGetV1::vroGetLOM()
{
    return m_lom;
}

void VireloMediathequeGetV1::vroSetSearchFileMimes(enumMediathequeSearchFileMimes kinds)
{
    // Takes effect at the next slotLanceRecherche; results already on show are not filtered again.
    m_searchKinds = kinds;
}

void VireloMediathequeGetV1::vroSetView(enumMediathequeView view)
{
    // Goes through the buttons, whose clicked slots call vroSetListView or vroSetIconeView.
    // click() does nothing on a disabled button.
    if (view == vroMediathequeList)
        ui->tbVueListe->click();
    else
        ui->tbVueIcones->click();
}

void VireloMediathequeGetV1::vroSetListView()
{
    ui->tbVueListe->setChecked(true);
    ui->tbVueIcones->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->pageResultats);
}

void VireloMediathequeGetV1::vroSetIconeView()
{
    ui->tbVueListe->setChecked(false);
    ui->tbVueIcones->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->pageResultatsIcones);
}

void VireloMediathequeGetV1::on_tbVueListe_clicked()
{
    vroSetListView();
}

void VireloMediathequeGetV1::on_tbVueIcones_clicked()
{
    vroSetIconeView();
}

void VireloMediathequeGetV1::vroSearch(QString text)
{
    // The text joins the keywords already listed instead of replacing them: after "chat", a call
    // with "noir" searches for "chat;noir". A blank text starts no search.
    ui->leRecherche->setText(text);
    on_btnRecherche_clicked();
}

void VireloMediathequeGetV1::vroSetSearchVisible(bool visible)
{
    ui->frmSearch->setVisible(visible);
}

void VireloMediathequeGetV1::vroHideCloseButton(const bool &hide)
{
    ui->tbClose->setVisible(!hide);
}

void VireloMediathequeGetV1::vroHideDownloadButton()
{
    ui->btnTelecharger->hide();
}

void VireloMediathequeGetV1::vroSetCustomButton1Text(QString text)
{
    if (text.isEmpty()) {
        ui->btnCustom1->hide();
        return;
    }
    ui->btnCustom1->setText(text);
    ui->btnCustom1->show();
}

void VireloMediathequeGetV1::vroSetCustomButton1Downloads(bool downloads)
{
    // UniqueConnection keeps repeated calls from stacking up; without it, two calls would make one
    // click start two downloads. on_btnCustom1_clicked still emits its signal in either case.
    if (downloads)
        connect(ui->btnCustom1, &QPushButton::clicked, ui->btnTelecharger, &QPushButton::click, Qt::UniqueConnection);
    else
        disconnect(ui->btnCustom1, &QPushButton::clicked, ui->btnTelecharger, &QPushButton::click);
}

void VireloMediathequeGetV1::setCustomButton1Downloads(bool downloads)
{
    vroSetCustomButton1Downloads(downloads);
}

void VireloMediathequeGetV1::vroSetCustomButton1Visible(bool visible)
{
    ui->btnCustom1->setVisible(visible);
}

void VireloMediathequeGetV1::vroSetSingleClickDownload(bool singleClick)
{
    // Reuses the double-click slots, which ignore their item and work from the selection; the
    // press has already set the selection when itemClicked is emitted. The unique connection
    // allows repeated calls, and disconnecting removes only the single-click link, not the
    // double-click one.
    if (singleClick) {
        connect(ui->lwMediathequeGetSimple, &QListWidget::itemClicked, this,
                &VireloMediathequeGetV1::on_lwMediathequeGetSimple_itemDoubleClicked, Qt::UniqueConnection);
        connect(ui->twMediathequeGetComplet, &QTableWidget::itemClicked, this,
                &VireloMediathequeGetV1::on_twMediathequeGetComplet_itemDoubleClicked, Qt::UniqueConnection);
    } else {
        disconnect(ui->lwMediathequeGetSimple, &QListWidget::itemClicked, this,
                   &VireloMediathequeGetV1::on_lwMediathequeGetSimple_itemDoubleClicked);
        disconnect(ui->twMediathequeGetComplet, &QTableWidget::itemClicked, this,
                   &VireloMediathequeGetV1::on_twMediathequeGetComplet_itemDoubleClicked);
    }
}

void VireloMediathequeGetV1::vroHideInfoPanel(bool hide)
{
    ui->VireloMediathequeGetV1InfoPanel->setVisible(!hide);
}

void VireloMediathequeGetV1::vroDownload()
{
    // Does nothing while the button is disabled, as it is after a failed search until a result is
    // selected.
    ui->btnTelecharger->click();
}

void VireloMediathequeGetV1::on_btnCustom1_clicked()
{
    emit signalMediathequeCustomBouton1Clicked();
}

void VireloMediathequeGetV1::on_tbClose_clicked()
{
    emit signalVroMediathequeGetCloseOrHide();
}

// --- Names and folders ---

QString VireloMediathequeGetV1::vroSizeText(quint64 bytes)
{
    const quint64 kibi = 1024;
    const quint64 mebi = kibi * 1024;
    const quint64 gibi = mebi * 1024;
    // The limits are strict, so an exact power stays in the smaller unit: 1024 gives " 1024
    // octets" and 1048576 gives " 1024 Ko". Go and Mo keep one decimal (1572864 gives " 1.5 Mo"),
    // while Ko is cut down to a whole number (2047 gives " 1 Ko"). The texts begin with a space.
    if (bytes > gibi)
        return QStringLiteral(" %1 Go").arg(double(bytes) / double(gibi), 0, 'f', 1);
    if (bytes > mebi)
        return QStringLiteral(" %1 Mo").arg(double(bytes) / double(mebi), 0, 'f', 1);
    if (bytes <= kibi)
        return QStringLiteral(" %1 octets").arg(bytes);
    return QStringLiteral(" %1 Ko").arg(bytes >> 10);
}

QString VireloMediathequeGetV1::vroLocalName(const QString &name)
{
    // lastIndexOf gives -1 when there is no separator, so mid(0) then returns the whole name.
    // "a/b\c.vro" gives "c.vro"; "a/" and ".." give an empty string, which callers must take as
    // "no usable name".
    const int separator = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString last = name.mid(separator + 1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return QString();
    return last;
}

QString VireloMediathequeGetV1::vroThumbnailName(const QString &fileName, enumMediathequeOrData service)
{
    QString name = vroLocalName(fileName);
    const QString extension = service == vroData ? QStringLiteral(".vrb")
        : service == vroFichiers                 ? QStringLiteral(".vrf")
                                                 : QStringLiteral(".vro");
    // Only the extension of the given service is exchanged: "x/a.vrb" gives "a.png" for the data
    // service, but "a.vrb" stays "a.vrb" for the two others. A name without that extension, such
    // as "photo.jpg", is returned unchanged.
    name.replace(extension, QStringLiteral(".png"), Qt::CaseSensitive);
    return vroLocalName(name);
}

// Uses the same choice of services as vroSetServiceDistant and vroThumbnailFolder. A service added
// to the enum needs a case in all three, or it falls back to the media library.
QDir VireloMediathequeGetV1::vroDownloadFolder() const
{
    switch (m_service) {
    case vroData:
        return m_dataFolder;
    case vroFichiers:
        return m_fichiersFolder;
    default:
        return m_cacheFolder;
    }
}

QDir VireloMediathequeGetV1::vroThumbnailFolder() const
{
    switch (m_service) {
    case vroData:
        return m_dataThumbnailsFolder;
    case vroFichiers:
        return m_fichiersThumbnailsFolder;
    default:
        return m_cacheThumbnailsFolder;
    }
}

QString VireloMediathequeGetV1::localPath(const QDir &folder, const QString &name) const
{
    // The name is cut to its last segment because absoluteFilePath returns an absolute name as it
    // is, ignoring the folder. Without a usable name the path is empty; writePrivateFile refuses
    // it and other callers test for it.
    const QString local = vroLocalName(name);
    return local.isEmpty() ? QString() : folder.absoluteFilePath(local);
}

bool VireloMediathequeGetV1::writePrivateFile(const QString &path, const QByteArray &content) const
{
    if (path.isEmpty())
        return false;
    // Written beside and then renamed over the old copy: a half-written file never stands
    // under the name, and a link planted there is replaced, never followed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The rights are narrowed before the first byte is written, so the content is not on the disk
    // under wider ones.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // write returns the number of bytes taken, or -1 on failure. Any difference drops the
    // temporary file and leaves the old copy in place.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    // commit does the renaming; a QSaveFile destroyed without it discards what was written.
    return file.commit();
}

// --- Calls ---

QNetworkReply *VireloMediathequeGetV1::sendCall(const QString &method, const QVariantList &args, const char *resultSlot,
                                               bool processEvents)
{
    // Each call sets one wait cursor, and endWaiting gives one back. A new answer slot must
    // therefore call endWaiting exactly once, or the cursor count goes wrong. resultSlot is a
    // SLOT() string whose signature has to match that slot.
    VireloWaitCursorV1::vroSet(this);
    QNetworkReply *reply = m_client->call(method, args, this, resultSlot, this, SLOT(rpcFault(int, QString)));
    // Lets the waiting page be painted at once, but other pending events run here too, answer
    // slots included. A caller should have its own state in order before the call, or pass false.
    if (processEvents)
        QCoreApplication::processEvents();
    return reply;
}

void VireloMediathequeGetV1::endWaiting()
{
    VireloLoadingAnimationV1::instance()->stop(ui->VireloMediathequeGetV1WaitingWidget);
    ui->VireloMediathequeGetV1InfoPanel->setCurrentWidget(ui->VireloMediathequeGetV1ThumbnailPage);
    // Only the cursor is counted per call. The animation stops and the thumbnail page returns with
    // the first answer, even if another call is still waiting.
    VireloWaitCursorV1::vroRestoreOne(this);
}

void VireloMediathequeGetV1::rpcFault(int code, QString message)
{
    // A fault can come from any call, so the progress bar is switched off here whether or not a
    // download had switched it on.
    m_client->setProgressBar(false, false, nullptr);
    endWaiting();
    VRO_DEBUG << "document service call failed:" << code << VireloNetworkAccessManagerV1::vroMaskCredentials(message);
    // Signs on again, but the failed call is not repeated; the user has to start it anew.
    if (code == transportFailure && m_manager)
        m_manager->vroSSOLogin();
    // This is the one fault shown to the user, the others being only logged. The message is
    // escaped so that markup in it appears as plain text.
    if (code == XmlRpcFault::TimeLimitReached) {
        auto *box = new VireloMessageBoxV1(tr("Médiathèque"), message.toHtmlEscaped(), true, this);
        box->setMode(VireloMessageBoxV1::vroOKButton);
        box->show();
    }
}

// --- Keywords and search ---

void VireloMediathequeGetV1::on_btnRecherche_clicked()
{
    ui->btnImage->setIconeNormale(QString());
    QString typed = ui->leRecherche->text();
    if (typed.trimmed().isEmpty())
        return;
    // Only "*" alone is exchanged for "%"; a text such as "ch*" is sent as typed.
    if (typed == QLatin1String("*"))
        typed = QStringLiteral("%");
    // The keyword must be in the list before slotLanceRecherche, which builds its search from the
    // list and not from the input field. Clicking the entry later removes it again.
    ui->lwRechercheMotsCles->addItem(new QListWidgetItem(QIcon(QStringLiteral(":/virelomediathequegetv1/supprimer")),
                                                         typed.trimmed()));
    ui->leRecherche->clear();
    slotLanceRecherche();
}

void VireloMediathequeGetV1::on_leRecherche_editingFinished()
{
    ui->btnRecherche->setFocus();
}

void VireloMediathequeGetV1::on_lwRechercheMotsCles_itemClicked(QListWidgetItem *item)
{
    // Deleting a QListWidgetItem also takes it out of its list, so count() below no longer
    // includes it. When the last keyword goes, slotLanceRecherche still runs: it clears the
    // results and sends nothing.
    delete item;
    if (ui->lwRechercheMotsCles->count() == 0)
        ui->lwRechercheHierarchie->clear();
    slotLanceRecherche();
}

void VireloMediathequeGetV1::on_lwRechercheHierarchie_itemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString suggestion = item->text();
    // Unlike a typed keyword, a suggestion replaces the whole list: with "chat" and "noir" listed,
    // clicking "félin" searches for "félin" alone.
    ui->lwRechercheMotsCles->clear();
    ui->leRecherche->setText(suggestion);
    on_btnRecherche_clicked();
}

void VireloMediathequeGetV1::slotLanceRecherche()
{
    ui->VireloMediathequeGetV1InfoPanel->setCurrentWidget(ui->VireloMediathequeGetV1WaitingPage);
    VireloLoadingAnimationV1::instance()->start(ui->VireloMediathequeGetV1WaitingWidget, tr("Veuillez patienter..."));
    vroClearResults(false);

    QStringList keywords;
    for (int i = 0; i < ui->lwRechercheMotsCles->count(); ++i)
        keywords << ui->lwRechercheMotsCles->item(i)->text();
    // "chat" and "noir" become "chat;noir". A keyword that itself holds a ";" cannot be told apart
    // from two keywords.
    const QString search = keywords.join(QLatin1Char(';'));
    if (search.isEmpty()) {
        // Undoes the waiting page by hand instead of calling endWaiting: no call was sent, so
        // there is no cursor to give back, and endWaiting could take the one of another call still
        // under way.
        ui->VireloMediathequeGetV1InfoPanel->setCurrentWidget(ui->VireloMediathequeGetV1ThumbnailPage);
        VireloLoadingAnimationV1::instance()->stop(ui->VireloMediathequeGetV1WaitingWidget);
        return;
    }

    // Audio and image together give "audio|image"; without any of the four flags document_mime is
    // sent empty.
    QStringList kinds;
    if (m_searchKinds.testFlag(vroMediathequeFileMimeAudio))
        kinds << QStringLiteral("audio");
    if (m_searchKinds.testFlag(vroMediathequeFileMimeImage))
        kinds << QStringLiteral("image");
    if (m_searchKinds.testFlag(vroMediathequeFileMimeText))
        kinds << QStringLiteral("text");
    if (m_searchKinds.testFlag(vroMediathequeFileMimeVideo))
        kinds << QStringLiteral("video");

    QVariantMap request;
    request.insert(QStringLiteral("recherche"), search);
    request.insert(QStringLiteral("boolcond"), QStringLiteral("AND"));
    request.insert(QStringLiteral("LIST_MATIERES"), QString());
    request.insert(QStringLiteral("LIST_NIVEAUX"), QString());
    request.insert(QStringLiteral("document_mime"), kinds.join(QLatin1Char('|')));
    const QString application = QCoreApplication::applicationName();
    if (m_service != vroData && application != QLatin1String(desktopToolName))
        request.insert(QStringLiteral("appName"), application);
    request.insert(QStringLiteral("unauteur"), QString());
    sendCall(QStringLiteral("vro.getSearchList"), QVariantList { request }, SLOT(rpcGetSearchList(QVariant &, QNetworkReply *)));
}

void VireloMediathequeGetV1::vroClearResults(bool keywordsToo)
{
    // Sorting has to be off before rows are added. With it on, setting a cell of the sorted column
    // can move the row, and the cells that ajouteItemList sets next by row number would land in
    // another one.
    ui->twMediathequeGetComplet->setSortingEnabled(false);
    ui->twMediathequeGetComplet->clearContents();
    ui->twMediathequeGetComplet->setRowCount(0);
    ui->lwMediathequeGetSimple->clear();
    ui->VireloMediathequeGetV1teMotsCles->clear();
    ui->teResume->clear();
    ui->btnImage->setIconeNormale(QString());
    ui->btnImage->repaint();
    ui->lblRessourceIDValue->clear();
    ui->VireloMediathequeGetV1lblTitre->clear();
    if (keywordsToo) {
        ui->lwRechercheMotsCles->clear();
        ui->lwRechercheHierarchie->clear();
    }
}

void VireloMediathequeGetV1::rpcGetSearchList(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    endWaiting();
    showSearchReply(result);
}

void VireloMediathequeGetV1::showSearchReply(const QVariant &result)
{
    const QVariantMap answer = result.toMap();
    // An answer that is no map becomes an empty one here and, without a "200" status, ends on the
    // failure page too. The recall text lists the keywords, for example " + chat + noir", and the
    // report button is enabled again for this new failure.
    if (text(answer, "status") != QLatin1String("200")) {
        ui->stackedWidget->setCurrentWidget(ui->pageEchec);
        QString recall;
        for (int i = 0; i < ui->lwRechercheMotsCles->count(); ++i)
            recall += QStringLiteral(" + ") + ui->lwRechercheMotsCles->item(i)->text();
        ui->leRechercheRappel->setText(recall);
        ui->btnTelecharger->setEnabled(false);
        ui->btnSignaler->setEnabled(true);
        ui->teCommentairesRappel->clear();
    } else {
        // A user already looking at one of the two result views keeps it; coming from the search
        // or the failure page, the table is shown.
        if (ui->stackedWidget->currentWidget() != ui->pageResultats
            && ui->stackedWidget->currentWidget() != ui->pageResultatsIcones)
            ui->stackedWidget->setCurrentWidget(ui->pageResultats);

        QStringList missingIds;
        QStringList missingNames;
        const QDir thumbnails = vroThumbnailFolder();
        int row = 0;
        // Records stand under the keys "0", "1" and so on, beside others such as "status". size()
        // counts them all, so the loop runs past the last record: three records and a status make
        // four turns, and the fourth finds an empty map without a title and is skipped. row
        // advances only for a record that is shown, which keeps the table free of gaps.
        for (int j = 0; j < answer.size(); ++j) {
            const QVariantMap record = answer.value(QString::number(j)).toMap();
            const QString title = text(record, "docTitle");
            if (title.trimmed().isEmpty())
                continue;
            const QString fileName = text(record, "docFileName");
            const QString thumbnailName = vroThumbnailName(fileName, m_service);
            const QString thumbnailPath = localPath(thumbnails, thumbnailName);
            const QString id = text(record, "docId");
            // The two lists grow together, so that an id and its file name hold the same position
            // in the request.
            if (!thumbnailName.isEmpty() && !QFileInfo::exists(thumbnailPath)) {
                missingIds << id;
                missingNames << thumbnailName;
            }
            // The row is added whether or not its thumbnail is on the disk; rpcGetThumbnails sets
            // the missing grid icons later.
            ajouteItemList(row, id, text(record, "URI"), title, text(record, "docType"), text(record, "docDate"),
                           vroSizeText(text(record, "docSize").toULongLong()), QFileInfo(thumbnailPath),
                           text(record, "docAuteur"), text(record, "docNote").toInt(), text(record, "docResume"),
                           text(record, "docMotscles"), text(record, "docMD5"), fileName, text(record, "docMime"),
                           QByteArray::fromBase64(vroXmlRpcText(record.value(QStringLiteral("docLOM"))).toLatin1()));
            ++row;
        }

        ui->lwRechercheHierarchie->clear();
        // The three keys feed one suggestion list, and findItems keeps out what an earlier key has
        // already given: "a;b" followed by "b;c" shows a, b and c. Case counts, so "Chat" and
        // "chat" both stay.
        for (const char *key : { "hierarchie", "TA", "RS" }) {
            if (!answer.contains(QLatin1String(key)))
                continue;
            const QStringList parts = text(answer, key).split(QLatin1Char(';'), Qt::KeepEmptyParts);
            for (const QString &part : parts)
                if (ui->lwRechercheHierarchie->findItems(part, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
                    ui->lwRechercheHierarchie->addItem(new QListWidgetItem(QIcon(), part));
        }

        if (!missingIds.isEmpty()) {
            QVariantMap request;
            request.insert(QStringLiteral("ids"), missingIds.join(QLatin1Char(',')));
            request.insert(QStringLiteral("fileNames"), missingNames.join(QLatin1Char(',')));
            // Events are not processed here because the table is still to be sized below;
            // otherwise an answer or a click could run its slot in the middle of this method.
            sendCall(QStringLiteral("vro.getThumbnails"), QVariantList { request },
                     SLOT(rpcGetThumbnails(QVariant &, QNetworkReply *)), false);
        }
    }
    ui->twMediathequeGetComplet->resizeColumnsToContents();
    ui->twMediathequeGetComplet->resizeRowsToContents();
    ui->twMediathequeGetComplet->horizontalHeader()->setStretchLastSection(true);
}

void VireloMediathequeGetV1::ajouteItemList(int row, QString id, QString uri, QString title, QString type, QString date,
                                            QString size, QFileInfo thumbnail, QString author, int note, QString summary,
                                            QString keywords, QString md5, QString fileName, QString mime, QByteArray lom)
{
    // The table and grid item classes have no common base but share setData, hence a generic
    // lambda. With the same roles on both, the selection code reads either view in the same way.
    auto fill = [&](auto *item) {
        item->setData(RoleId, id);
        item->setData(RoleUri, uri);
        item->setData(RoleThumbnail, thumbnail.absoluteFilePath());
        item->setData(RoleAuthor, author);
        item->setData(RoleNote, note);
        item->setData(RoleSummary, summary);
        item->setData(RoleKeywords, keywords);
        item->setData(RoleMd5, md5);
        item->setData(RoleFileName, fileName);
        item->setData(RoleMime, mime);
        item->setData(RoleLom, lom);
        item->setData(RoleTitle, title);
    };

    QTableWidget *table = ui->twMediathequeGetComplet;
    // Cuts the table to the rows before this one, then adds one: for row 2, rows 0 and 1 stay and
    // a new row 2 follows. Rows must therefore be added in rising order, since a lower number
    // would drop those after it.
    table->setRowCount(row);
    table->insertRow(row);
    auto *first = new QTableWidgetItem(title);
    fill(first);
    table->setItem(row, 0, first);
    table->setItem(row, 1, new QTableWidgetItem(type));
    table->setItem(row, 2, new QTableWidgetItem(date));
    table->setItem(row, 3, new QTableWidgetItem(size));
    table->setItem(row, 4, new QTableWidgetItem(QString::number(note)));
    table->setItem(row, 5, new QTableWidgetItem(author));

    // The grid item's picture: the thumbnail name with its last suffix as ".png".
    QString picture = thumbnail.fileName();
    const int dot = picture.lastIndexOf(QLatin1Char('.'));
    // The test is for a dot after the first character: "a.b.jpg" gives "a.b.png", "a" gives
    // "a.png", and ".x" keeps its whole name and gives ".x.png".
    picture = (dot > 0 ? picture.left(dot) : picture) + QStringLiteral(".png");
    auto *cell = new QListWidgetItem();
    fill(cell);
    cell->setData(RolePicture, picture);
    ui->lwMediathequeGetSimple->insertItem(row, cell);
    lwMediathequeGetSimpleSetIcon(cell, QFileInfo(thumbnail.absoluteDir(), picture));
}

void VireloMediathequeGetV1::lwMediathequeGetSimpleSetIcon(QListWidgetItem *item, QFileInfo picture)
{
    if (!item)
        return;
    // Without a picture on the disk the item gets the empty background from the resources, until
    // rpcGetThumbnails calls again with a written file.
    const QString path = picture.exists() && picture.isFile() ? picture.absoluteFilePath()
                                                              : QStringLiteral(":/virelofilev1/fond-vide");
    item->setIcon(QIcon(path));
}

void VireloMediathequeGetV1::lwMediathequeGetSimpleSetIcon(QString name, QFileInfo picture)
{
    // Finds the item by the picture name that ajouteItemList stored on it and stops at the first
    // match. When results were cleared while the thumbnails were on their way, no item matches and
    // nothing happens.
    for (int i = 0; i < ui->lwMediathequeGetSimple->count(); ++i) {
        QListWidgetItem *item = ui->lwMediathequeGetSimple->item(i);
        if (item->data(RolePicture).toString() == name) {
            lwMediathequeGetSimpleSetIcon(item, picture);
            return;
        }
    }
}

void VireloMediathequeGetV1::rpcGetThumbnails(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    endWaiting();
    const QVariantMap answer = result.toMap();
    const QDir thumbnails = vroThumbnailFolder();
    for (int i = 0; i < answer.size(); ++i) {
        const QVariantMap record = answer.value(QString::number(i)).toMap();
        // Goes through the same naming as the search list, so that the file is written where
        // showSearchReply will look for it next time.
        const QString name = vroThumbnailName(text(record, "docFileName"), m_service);
        const QString path = localPath(thumbnails, name);
        // A record without a usable name has an empty path, which writePrivateFile refuses; it is
        // skipped and the next ones still get their turn.
        if (!writePrivateFile(path, QByteArray::fromBase64(text(record, "docThumbnail").toLatin1())))
            continue;
        // QFileInfo remembers what it read from the disk, so it is created after the write to see
        // the new file.
        lwMediathequeGetSimpleSetIcon(name, QFileInfo(path));
    }
}

// --- Selection ---

QMap<int, QVariant> VireloMediathequeGetV1::selectedRecord() const
{
    QMap<int, QVariant> record;
    // Each view has its own selection, so the page on show decides which one counts. On the search
    // or failure page, or with nothing selected, the map stays empty, and callers read that as no
    // selection.
    QWidget *page = ui->stackedWidget->currentWidget();
    if (page == ui->pageResultats) {
        const QList<QTableWidgetItem *> selected = ui->twMediathequeGetComplet->selectedItems();
        if (selected.isEmpty())
            return record;
        // The result is held by the first cell of its row.
        QTableWidgetItem *first = ui->twMediathequeGetComplet->item(selected.first()->row(), 0);
        for (int role = RoleId; first && role <= RoleTitle; ++role)
            record.insert(role, first->data(role));
    } else if (page == ui->pageResultatsIcones) {
        const QList<QListWidgetItem *> selected = ui->lwMediathequeGetSimple->selectedItems();
        if (selected.isEmpty())
            return record;
        for (int role = RoleId; role <= RoleTitle; ++role)
            record.insert(role, selected.first()->data(role));
    }
    return record;
}

void VireloMediathequeGetV1::on_twMediathequeGetComplet_itemSelectionChanged()
{
    // Reads the view that sent the signal, whichever page is on show. An emptied selection, as
    // when the results are cleared, changes nothing here.
    const QList<QTableWidgetItem *> selected = ui->twMediathequeGetComplet->selectedItems();
    if (selected.isEmpty())
        return;
    QTableWidgetItem *first = ui->twMediathequeGetComplet->item(selected.first()->row(), 0);
    if (!first)
        return;
    QMap<int, QVariant> record;
    for (int role = RoleId; role <= RoleTitle; ++role)
        record.insert(role, first->data(role));
    communItemSelectionChange(record);
}

void VireloMediathequeGetV1::on_lwMediathequeGetSimple_itemSelectionChanged()
{
    const QList<QListWidgetItem *> selected = ui->lwMediathequeGetSimple->selectedItems();
    if (selected.isEmpty())
        return;
    QMap<int, QVariant> record;
    for (int role = RoleId; role <= RoleTitle; ++role)
        record.insert(role, selected.first()->data(role));
    communItemSelectionChange(record);
}

void VireloMediathequeGetV1::communItemSelectionChange(QMap<int, QVariant> record)
{
    ui->btnImage->setIconeNormale(record.value(RoleThumbnail).toString());
    ui->btnImage->repaint();
    ui->lblRessourceIDValue->setText(record.value(RoleId).toString());
    ui->VireloMediathequeGetV1lblTitre->setText(record.value(RoleTitle).toString());
    // Only the heading is markup; the service's text is escaped, so a "<b>" in a keyword shows as
    // typed.
    ui->VireloMediathequeGetV1teMotsCles->setHtml(tr("<h3><center>Mots Clés</center></h3>")
                                                  + record.value(RoleKeywords).toString().toHtmlEscaped());
    ui->teResume->setHtml(tr("<h3><center>Résumé</center></h3>") + record.value(RoleSummary).toString().toHtmlEscaped());

    const QString local = localPath(vroDownloadFolder(), record.value(RoleFileName).toString());
    if (!local.isEmpty() && QFileInfo(local).isFile()) {
        // With a local copy the metadata comes from the file itself, and m_file now points at that
        // copy. Otherwise it comes from the XML that the search answer carried for this record.
        m_file->vroFileSetFileName(local);
        m_lom = m_file->vroFileGetLOM();
    } else {
        // Browsing never changes the metadata of the module object.
        if (!m_lom || m_lom == m_file->vroFileGetLOM())
            m_lom = QSharedPointer<VireloLOMV1>(new VireloSCOLOMFrV1(), &QObject::deleteLater);
        m_lom->vroLOMimportXML(record.value(RoleLom).toByteArray());
    }
    // Kept apart from the selection: vroDownloadLOM falls back on it when nothing is selected, and
    // rpcGetFile can build a file name from it.
    m_currentDocumentId = record.value(RoleId).toString();
    ui->btnTelecharger->setEnabled(true);
}

QString VireloMediathequeGetV1::vroGetSelectedURI()
{
    // Gives an empty string when nothing is selected.
    return selectedRecord().value(RoleUri).toString();
}

void VireloMediathequeGetV1::vroRemoveSelectedItem()
{
    QWidget *page = ui->stackedWidget->currentWidget();
    if (page == ui->pageResultats) {
        const QList<QTableWidgetItem *> selected = ui->twMediathequeGetComplet->selectedItems();
        if (!selected.isEmpty())
            ui->twMediathequeGetComplet->removeRow(selected.first()->row());
    } else if (page == ui->pageResultatsIcones) {
        // Grid items carry no widget of their own: the item itself goes, as the row does.
        const QList<QListWidgetItem *> selected = ui->lwMediathequeGetSimple->selectedItems();
        if (!selected.isEmpty())
            delete selected.first();
    }
}

// --- Download and opening ---

void VireloMediathequeGetV1::on_twMediathequeGetComplet_itemDoubleClicked(QTableWidgetItem *item)
{
    Q_UNUSED(item)
    on_btnTelecharger_clicked();
}

void VireloMediathequeGetV1::on_lwMediathequeGetSimple_itemDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    on_btnTelecharger_clicked();
}

void VireloMediathequeGetV1::on_btnTelecharger_clicked()
{
    const QMap<int, QVariant> record = selectedRecord();
    if (record.isEmpty())
        return;
    m_currentDocumentId = record.value(RoleId).toString();
    const QString expected = record.value(RoleMd5).toString();
    const QString local = localPath(vroDownloadFolder(), record.value(RoleFileName).toString());
    // The local copy is reused only when its MD5 equals the one the service listed. Without a
    // listed MD5 the document is fetched again. The hash is tested last, since it has to read the
    // whole file.
    if (!local.isEmpty() && QFileInfo(local).isFile() && !expected.isEmpty()
        && VireloFileV1::vroFileGetMD5(local) == expected) {
        handleOpenFile(local);
        return;
    }
    // Whoever receives the answer switches the bar off again: rpcGetFile on success, rpcFault on
    // failure.
    m_client->setProgressBar(true, false, nullptr);
    sendCall(QStringLiteral("vro.getFile"), QVariantList { m_currentDocumentId }, SLOT(rpcGetFile(QVariant &, QNetworkReply *)));
}

void VireloMediathequeGetV1::rpcGetFile(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    endWaiting();
    m_client->setProgressBar(false, false, nullptr);
    const QVariantMap answer = result.toMap();
    QString name = vroLocalName(text(answer, "name"));
    // Document "42" sent without a usable name is kept as "VireloMediathequeGetV1-42". The id
    // comes from the service as well, so it goes through vroLocalName like any other name.
    if (name.isEmpty())
        name = vroLocalName(QStringLiteral("VireloMediathequeGetV1-") + m_currentDocumentId);
    const QString path = localPath(vroDownloadFolder(), name);
    // Nothing is opened after a failed write; listeners get -1, the same value as for a refused
    // file.
    if (!writePrivateFile(path, QByteArray::fromBase64(text(answer, "content").toLatin1()))) {
        emit signalMediathequeFileDownloaded(m_file, -1);
        return;
    }
    handleOpenFile(path);
}

void VireloMediathequeGetV1::handleOpenFile(QString path)
{
    // Every way out emits signalMediathequeFileDownloaded once, as its last step: 1 when the path
    // was given to m_file as a module, 0 when the file went to the desktop, -1 when it was not
    // opened. m_file is sent each time, but only with 1 has it been opened here on the downloaded
    // path.
    const bool desktopTool = QCoreApplication::applicationName() == QLatin1String(desktopToolName);
    if (!desktopTool && isModuleName(path)) {
        m_file->vroFileOpen(path, QStringLiteral("zip"));
        m_lom = m_file->vroFileGetLOM();
        emit signalMediathequeFileDownloaded(m_file, 1);
        return;
    }
    // In the desktop tool, a file with a module's name but without the zip signature is not
    // returned here; it goes on to the content test below like any other download.
    if (desktopTool && looksLikeModule(path)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        emit signalMediathequeFileDownloaded(m_file, 0);
        return;
    }
    // The desktop picks the application by the file's name: it gets pictures and PDF
    // documents only, told by their content, under a name that says what they are (a copy
    // in a private folder when the service named the kept download otherwise).
    QFile downloaded(path);
    // The first 4096 bytes are enough for the test. A file that cannot be read gives an empty
    // suffix and ends at the message below.
    const QString suffix = downloaded.open(QIODevice::ReadOnly) ? vroDesktopSuffixForContent(downloaded.read(4096)) : QString();
    downloaded.close();
    if (!suffix.isEmpty()) {
        const QFileInfo info(path);
        const QString named = vroDesktopFileName(info.fileName(), suffix);
        QString handed = info.absoluteFilePath();
        if (named != info.fileName()) {
            // Static, so the folder lasts until the program ends. A local one would be removed on
            // return, and openUrl does not wait for the other application to read the file.
            static QTemporaryDir renamed(QDir::tempPath() + QStringLiteral("/virelomediatheque-XXXXXX"));
            handed = renamed.isValid() ? renamed.filePath(named) : QString();
            // QFile::copy does not overwrite, so the copy left by an earlier opening of the same
            // name has to go first.
            QFile::remove(handed);
            if (handed.isEmpty() || !QFile::copy(path, handed))
                handed.clear();
        }
        if (!handed.isEmpty()) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(handed));
            emit signalMediathequeFileDownloaded(m_file, 0);
            return;
        }
    }
    // Over the window the user sees: the box file manager that holds this widget leaves its
    // page as soon as the download is announced, and a message inside it would go too. The
    // name is the server's: shown as text, never as markup.
    auto *box = new VireloMessageBoxV1(tr("Médiathèque"),
                                       tr("Le fichier téléchargé n'est ni un module, ni une image, ni un PDF : il n'est pas ouvert.<br/><br/>%1")
                                           .arg(QFileInfo(path).fileName().toHtmlEscaped()),
                                       true, window());
    box->setMode(VireloMessageBoxV1::vroOKButton);
    box->show();
    emit signalMediathequeFileDownloaded(m_file, -1);
}

void VireloMediathequeGetV1::slotDownloadFinished(QNetworkReply *reply)
{
    if (reply && reply->objectName() == QLatin1String("VireloMediathequeGetDownload") && m_manager)
        disconnect(m_manager.data(), &QNetworkAccessManager::finished, this, &VireloMediathequeGetV1::slotDownloadFinished);
}

// --- Preview, report and the other calls ---

void VireloMediathequeGetV1::on_btnImage_clicked()
{
    QString name = selectedRecord().value(RoleFileName).toString();
    // "a.vrb" asks for the preview "512/a.jpg"; a name without ".vrb" is requested as it is.
    name.replace(QStringLiteral(".vrb"), QStringLiteral(".jpg"), Qt::CaseSensitive);
    // The name is one segment of the address: "/", "?", "#" and ".." cannot reach elsewhere.
    const QUrl url(VireloNetworkSettingsV1::previewCache() + QStringLiteral("512/")
                       + QString::fromLatin1(QUrl::toPercentEncoding(name)),
                   QUrl::StrictMode);
    m_viewer->vroChargerUrl(url);
    m_viewer->show();
}

void VireloMediathequeGetV1::on_cbAvertirQuandDispo_toggled(bool on)
{
    ui->leAdresseMailRappel->setEnabled(on);
    ui->lblAdresseMail->setEnabled(on);
}

void VireloMediathequeGetV1::on_btnSignaler_clicked()
{
    // Disabled at once so that a failed search is reported only once; showSearchReply enables it
    // again at the next failure. With a service other than data, the click ends there and nothing
    // is sent.
    ui->btnSignaler->setEnabled(false);
    if (m_service != vroData)
        return;
    QVariantMap alert;
    alert.insert(QStringLiteral("mot"), ui->leRechercheRappel->text().trimmed());
    alert.insert(QStringLiteral("commentaires"), ui->teCommentairesRappel->toPlainText().trimmed());
    alert.insert(QStringLiteral("email"), ui->leAdresseMailRappel->text().trimmed());
    sendCall(QStringLiteral("vro.sendAlertNoRessource"), QVariantList { alert },
             SLOT(rpcSendAlertNoRessource(QVariant &, QNetworkReply *)));
}

void VireloMediathequeGetV1::rpcSendAlertNoRessource(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(result)
    Q_UNUSED(reply)
    endWaiting();
    ui->stackedWidget->setCurrentWidget(ui->PageRecherche);
    ui->frmMerciNouvelleRecherche->show();
    // The frame is also the timer's context: if it is destroyed within these five seconds, the
    // call is dropped.
    QTimer::singleShot(thanksShownMs, ui->frmMerciNouvelleRecherche, &QWidget::hide);
}

void VireloMediathequeGetV1::vroDownloadLOM()
{
    const QMap<int, QVariant> record = selectedRecord();
    // Without a selection the last id is kept, so the metadata asked for is that of the document
    // last selected or downloaded.
    if (!record.isEmpty())
        m_currentDocumentId = record.value(RoleId).toString();
    sendCall(QStringLiteral("vro.getLOM"), QVariantList { m_currentDocumentId }, SLOT(rpcGetLOM(QVariant &, QNetworkReply *)));
}

void VireloMediathequeGetV1::rpcGetLOM(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    endWaiting();
    // Same guard as in communItemSelectionChange. When m_lom is already a separate object it is
    // filled again in place, so whoever holds a pointer from vroGetLOM sees the new content.
    if (!m_lom || m_lom == m_file->vroFileGetLOM())
        m_lom = QSharedPointer<VireloLOMV1>(new VireloSCOLOMFrV1(), &QObject::deleteLater);
    m_lom->vroLOMimportXML(QByteArray::fromBase64(text(result.toMap(), "docLOM").toLatin1()));
    // Emitted after the import, because the signal carries nothing: a listener fetches the
    // metadata with vroGetLOM.
    emit signalMediathequeLomDownloaded();
}

void VireloMediathequeGetV1::vroCheckDoublon(QString text)
{
    sendCall(QStringLiteral("vro.checkDoublon"), QVariantList { text }, SLOT(rpcCheckDoublon(QVariant &, QNetworkReply *)));
}

void VireloMediathequeGetV1::rpcCheckDoublon(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    endWaiting();
    // "-1" means no such resource is known; any other id brings up the warning.
    if (text(result.toMap(), "docId") == QLatin1String("-1"))
        return;
    auto *box = new VireloMessageBoxV1(tr("Service de données"),
                                       tr("Attention il semblerait que cette ressource ait déjà été indexée !\n"
                                          "Vérifiez à l'aide de la recherche..."),
                                       true, window());
    box->setMode(VireloMessageBoxV1::vroOKButton);
    box->show();
}

void VireloMediathequeGetV1::vroGetValidationWaitingList()
{
    sendCall(QStringLiteral("vro.getValidationWaitingList"), QVariantList(),
             SLOT(rpcGetValidationWaitingList(QVariant &, QNetworkReply *)));
}

void VireloMediathequeGetV1::rpcGetValidationWaitingList(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    endWaiting();
    // Needed before showSearchReply, which does not empty the grid itself and would mix old cells
    // with new ones. The keywords go too, as this list does not come from them. A search clears
    // before sending; here the old results stay on show until the answer arrives.
    vroClearResults(true);
    showSearchReply(result);
}

void VireloMediathequeGetV1::vroGetMyRessourcesToModifyList()
{
    // The list is the signed-in user's: the call carries the sign-on credentials (the
    // document services are platform hosts), and the service answers for that login.
    QVariantMap request;
    // The shared manager may be gone, and the login is then sent empty.
    request.insert(QStringLiteral("email"), m_manager ? m_manager->vroGetLogin() : QString());
    sendCall(QStringLiteral("vro.getMyRessourcesToModifyList"), QVariantList { request },
             SLOT(rpcGetMyRessourcesToModifyList(QVariant &, QNetworkReply *)));
}

void VireloMediathequeGetV1::rpcGetMyRessourcesToModifyList(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    endWaiting();
    // Cleared for the same reasons as the validation list: the answer has the form of a search
    // result but belongs to no keywords.
    vroClearResults(true);
    showSearchReply(result);
}

void VireloMediathequeGetV1::rpcVote(QVariant &result, QNetworkReply *reply)
{
    // Even an answer with nothing to show has to reach endWaiting, or the wait cursor of its call
    // would stay.
    Q_UNUSED(result)
    Q_UNUSED(reply)
    endWaiting();
}
