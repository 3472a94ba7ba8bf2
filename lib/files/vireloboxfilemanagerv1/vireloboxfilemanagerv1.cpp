/*
 * Lets the user browse, open, save and delete modules in the program's local box folder, two
 * online boxes and a media library. Choosing a location empties the views, then fills them from
 * disk at once or sends a request whose answer arrives later in one of the rpc methods; an online
 * location without a sign-in shows the login page and is tried again afterwards. m_location,
 * m_openOrSave and m_file are shared by all these paths, so an answer is matched with its request
 * before it fills a view. Opened modules and save outcomes leave through signals.
 */
#include "vireloboxfilemanagerv1.h"
#include "ui_vireloboxfilemanagerv1.h"
#include "vireloboxlistingv1.h"
#include "vireloboxserviceclientv1.h"

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelofilemanagertablewidgetitemv1/virelofilemanagertablewidgetitemv1.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelomediathequegetv1/virelomediathequegetv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomimetypesv1/virelodesktopfilev1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "xmlrpcv1/xmlrpcfault.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidgetItem>
#include <QSettings>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QUrl>
#include <QtDebug>

namespace {

// Data kept on the items of both views. For a local file the name role holds its full path, for a
// box entry the name the box gave it; the group role is set on box entries only.
const int roleName = Qt::UserRole + 1;
const int roleGroup = Qt::UserRole + 2;
// The XML-RPC client's code for a transport failure: the box answers it with a sign-in.
const int transportFault = -32300;

// The most entries and groups of a box listing shown: a box holds a few hundred modules; a
// listing of a million lines must not freeze the window or fill the memory.
const int maxShownEntries = 1000;
const int maxShownGroups = 500;

// A relative path, so it is looked up from the working directory of the program.
const char configurationFile[] = "./data/virelofilev1/vireloboxfilemanagerv1.conf";

// The picture of an icon-view item whose thumbnail is not there (yet): an item without any
// picture takes no room in the view, and with uniform sizes hides every other item too.
const char emptyThumbnail[] = ":/virelofilev1/fond-vide";

QString applicationName()
{
    return QCoreApplication::applicationName();
}

QString homePath()
{
    return VireloProgramValuesV1::vroHomePath();
}

// One folder per program, named after the application. Saves on the computer go here, even while
// the views show another program's folder for an import.
QString ownLocalBoxPath()
{
    return homePath() + QStringLiteral("/dunmarsh/vrobox/") + applicationName();
}

} // namespace

// The thumbnail cache receives these names as the location, both when a picture is looked up and
// when it is stored, so the two sides must go on using this one map.
QMap<int, QString> vroBoxFileManagerLocationNames()
{
    QMap<int, QString> names;
    names.insert(VireloBoxFileManagerV1::vroPC, QStringLiteral("personnel-pc"));
    names.insert(VireloBoxFileManagerV1::vroBoxPerso, QStringLiteral("vrobox-personnelle"));
    names.insert(VireloBoxFileManagerV1::vroBoxShare, QStringLiteral("vrobox-partagee"));
    names.insert(VireloBoxFileManagerV1::vroMediatheque, QStringLiteral("vro-mediatheque"));
    return names;
}

// The form is set up first because every later step reaches its widgets, and the client's signals
// are connected before any request can be sent. Nothing is listed here: the views stay empty until
// a location is chosen or vroRefresh() is called.
VireloBoxFileManagerV1::VireloBoxFileManagerV1(QWidget *parent, enumVireloBoxFileManagerOpenOrSave openOrSave)
    : QWidget(parent)
    , ui(new Ui::VireloBoxFileManagerV1)
{
    // The outcome of a save also travels through queued and text-signature connections.
    qRegisterMetaType<VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation>(
        "VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation");
    qRegisterMetaType<QSharedPointer<VireloFileV1>>("QSharedPointer<VireloFileV1>");
    ui->setupUi(this);
    setObjectName(QStringLiteral("VireloBoxFileManagerV1"));
    // The search widget takes its service's name when it is built, which a designer form
    // cannot pass: it is built here, into the page the form keeps for it.
    m_mediathequeGet = new VireloMediathequeGetV1(ui->pageMediatheque, QStringLiteral("mediatheque"));
    m_mediathequeGet->setObjectName(QStringLiteral("widgetMediathequeGet"));
    ui->gridLayout_7->addWidget(m_mediathequeGet, 0, 0);

    // Set before vroSetOpenOrSaveEnum() below, whose cleaning step reads the location to check the
    // matching button.
    m_location = vroPC;
    // The manager is shared with the rest of the program and may be null, so each use in this page
    // tests it first.
    m_manager = VireloNetworkAccessManagerV1::vroShared();
    m_client = new VireloBoxServiceClientV1(this);
    connect(m_client, &VireloBoxServiceClientV1::listingAnswered, this, &VireloBoxFileManagerV1::rpcVireloBoxFileList);
    connect(m_client, &VireloBoxServiceClientV1::fileAnswered, this, &VireloBoxFileManagerV1::rpcVireloBoxGetFile);
    connect(m_client, &VireloBoxServiceClientV1::thumbnailsAnswered, this, &VireloBoxFileManagerV1::rpcGetThumbnails);
    connect(m_client, &VireloBoxServiceClientV1::uploadAnswered, this, &VireloBoxFileManagerV1::rpcFileUpload);
    connect(m_client, &VireloBoxServiceClientV1::failed, this, &VireloBoxFileManagerV1::rpcFault);
    connect(m_client, &VireloBoxServiceClientV1::uploadFailed, this, &VireloBoxFileManagerV1::rpcFaultFileUpload);
    if (m_manager)
        connect(m_manager.data(), &VireloNetworkAccessManagerV1::ssoAuthStatus, this,
                &VireloBoxFileManagerV1::slotSSOStatusChanged, Qt::UniqueConnection);

    vroSetOpenOrSaveEnum(openOrSave);

    // Owned by the shared pointer alone: whoever adopted it after an opening keeps it alive
    // even when this page goes first.
    m_file = QSharedPointer<VireloFileV1>(new VireloFileV1(nullptr), &QObject::deleteLater);
    m_file->setObjectName(QStringLiteral("depuis vireloboxfilemanager"));
    // One module object for the page: what the search widget downloads is what the page
    // announces, before a caller hands its own over as well as after.
    m_mediathequeGet->vroSetFile(m_file);

    // One call makes the box folder as well, since mkpath() creates the missing parents.
    QDir().mkpath(ownLocalBoxPath() + QStringLiteral("/.thumbnails"));
    m_localBoxDir = QDir(ownLocalBoxPath());
    m_thumbnails.setFolder(QDir(ownLocalBoxPath() + QStringLiteral("/.thumbnails")));

    // A module fetched by the search widget is passed on signal to signal, without going through
    // announceOpened().
    connect(m_mediathequeGet, &VireloMediathequeGetV1::signalMediathequeFileDownloaded, this,
            &VireloBoxFileManagerV1::signalVroFileSelected, Qt::UniqueConnection);

    fillImportList();

    // A subclass of QWidget paints a style sheet background only with this attribute.
    if (parent)
        setAttribute(Qt::WA_StyledBackground, true);

    m_display = vroDisplayComplete;
    ui->widgetVireloSSOLogin->vroSSOLoginShowCloseButton(false);

    // Both views drive the same slot, since the user may select in either one depending on the
    // display.
    connect(ui->twComplet, &QTableWidget::itemSelectionChanged, this, &VireloBoxFileManagerV1::slotManageOpenButton);
    connect(ui->lwSimple, &QListWidget::itemSelectionChanged, this, &VireloBoxFileManagerV1::slotManageOpenButton);
    ui->btnOuvrir->setEnabled(false);
    ui->btnSupprimer->setEnabled(false);
    m_mediathequeGet->vroSetSearchVisible(false);

    // The search returns every push button of the bar; the cast keeps the framework's flat ones,
    // which alone have these alignment settings.
    const QList<QPushButton *> buttons = ui->frmCompletHaut->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (auto *flat = qobject_cast<VireloFlatBoutonV1 *>(button)) {
            flat->setTexteAlignement(Qt::AlignBottom);
            flat->setVroFlatBoutonBackgroundAlignement(Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    applyConfiguration();
    applyShopLink();
}

// Override cursors belong to the whole application. Those this page set for requests still under
// way would outlast it, so each is given back here.
VireloBoxFileManagerV1::~VireloBoxFileManagerV1()
{
    while (m_waitCursors > 0)
        restoreWaitCursor();
    delete ui;
}

void VireloBoxFileManagerV1::fillImportList()
{
    QComboBox *list = ui->cbChoixAppliImporter;
    list->hide();
    // Clearing and filling the list changes its current index, which would otherwise start a
    // refresh through on_cbChoixAppliImporter_currentIndexChanged().
    const QSignalBlocker blocker(list);
    list->clear();
    // The entry without text stands for no program chosen; the ascending sort at the end keeps it
    // ahead of the names.
    list->addItem(QString(), QString());
    // The programs of the family, each with the name of its local box folder.
    const char *const programs[][2] = {
        { "Marbelune", "dunmarsh-marbelune" },
        { "Cartolune", "dunmarsh-cartolune" },
        { "Chantebulle", "dunmarsh-chantebulle" },
        { "Lisemots", "dunmarsh-lisemots" },
        { "Comptelune", "dunmarsh-comptelune" },
        { "Imagerie", "dunmarsh-imagerie" },
        { "Tessaly", "virelo-tessaly" },
    };
    for (const auto &program : programs)
        list->addItem(QString::fromUtf8(program[0]), QString::fromLatin1(program[1]));
    list->model()->sort(0, Qt::AscendingOrder);
}

// Without the configuration file the bar keeps the style of the form. With it, the value is a
// complete style declaration placed between the braces, and a missing key gives
// "QFrame{background-color:#79ac2b;}".
void VireloBoxFileManagerV1::applyConfiguration()
{
    const QString path = QString::fromLatin1(configurationFile);
    if (!QFileInfo(path).isFile())
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const QString background = settings.value(QStringLiteral("buttons-background")).toString();
    const QString style = background.isEmpty() ? QStringLiteral("background-color:#79ac2b;") : background + QLatin1Char(';');
    ui->frmCompletHaut->setStyleSheet(QStringLiteral("QFrame{%1}").arg(style));
}

// Replaces the placeholder in the label with the shop address, escaped because it lands in markup.
// The test lets this run more than once: a text already filled in is left alone, and one restored
// by a translation is filled again.
void VireloBoxFileManagerV1::applyShopLink()
{
    QString text = ui->lblAchetezEspaceStockage->text();
    if (text.contains(QLatin1String("%1")))
        ui->lblAchetezEspaceStockage->setText(text.arg(VireloNetworkSettingsV1::shopStorage().toHtmlEscaped()));
}

// The mode is stored before the cleaning, which chooses the visible widgets from it. The views end
// up empty, so a listing has to be asked for afterwards.
void VireloBoxFileManagerV1::vroSetOpenOrSaveEnum(enumVireloBoxFileManagerOpenOrSave mode, QString importApplication)
{
    m_openOrSave = mode;
    m_importApplication = importApplication;
    ui->cbChoixAppliImporter->setVisible(mode == vroImport);
    nettoyageComplet();
}

// Null is ignored, so m_file keeps pointing at an object and the other methods use it without a
// test. The search widget must get the same object, or its downloads would go into another one
// than the page announces.
void VireloBoxFileManagerV1::vroSetFile(QSharedPointer<VireloFileV1> file)
{
    if (!file)
        return;
    m_file = file;
    m_mediathequeGet->vroSetFile(file);
}

void VireloBoxFileManagerV1::vroSetFileName(QString name)
{
    ui->leNomFichierSauvegarder->setText(name);
}

// Goes through the button handlers, so a refresh also makes the location current and may lead to
// the login page. The fitting below suits rows already there; an online listing arrives later and
// is fitted in rpcVireloBoxFileList().
void VireloBoxFileManagerV1::vroRefresh(enumVireloBoxFileManagerSavingLocation location)
{
    switch (location) {
    case vroBoxPerso:
        on_btnBoxPerso_clicked();
        break;
    case vroPC:
        on_btnMonPC_clicked();
        break;
    case vroBoxShare:
        on_btnBoxPartagee_clicked();
        break;
    case vroMediatheque:
        on_btnMediatheque_clicked();
        break;
    }
    ui->twComplet->resizeColumnsToContents();
    ui->twComplet->resizeRowsToContents();
    ui->twComplet->horizontalHeader()->setStretchLastSection(true);
}

// Only remembers the choice; the page on show changes at the next vroShowDisplayPage().
void VireloBoxFileManagerV1::vroSetDisplaySimpleOrCompleteEnum(const enumVireloBoxFileManagerDisplaySimpleOrComplete &display)
{
    m_display = display;
}

void VireloBoxFileManagerV1::vroHideMediathequeCloseButton(const bool &hide)
{
    m_mediathequeGet->vroHideCloseButton(hide);
}

QWidget *VireloBoxFileManagerV1::currentPage() const
{
    return ui->stackedWidgetVireloBoxFileManager->currentWidget();
}

QWidget *VireloBoxFileManagerV1::messageParent()
{
    // A message lies over the window that holds the page: over the page, or one page of its
    // stack, it would vanish with it, and the window leaves this page as soon as a module is
    // opened or a save has ended.
    return window();
}

// Keeps the reason, or the headline when there is none, in m_lastSaveError. Both texts are escaped
// because the message is built as markup with line breaks. It emits nothing: the callers send
// signalVroFileSaved() themselves.
void VireloBoxFileManagerV1::saveFailed(const QString &headline, const QString &reason)
{
    m_lastSaveError = reason.isEmpty() ? headline : reason;
    QString text = headline.toHtmlEscaped();
    if (!reason.isEmpty())
        text += QStringLiteral("<br/><br/>") + reason.toHtmlEscaped();
    auto *box = new VireloMessageBoxV1(tr("Erreur"), text, true, messageParent());
    box->show();
}

bool VireloBoxFileManagerV1::writePackage(const QString &path)
{
    // One failure, one message: the one this page shows with the writer's reason.
    const bool shown = m_file->vroFileGetShowErrors();
    m_file->vroFileSetShowErrors(false);
    const bool written = m_file->vroFileSave(path);
    // The previous setting is put back whatever the outcome, because the object may be one a
    // caller handed over through vroSetFile().
    m_file->vroFileSetShowErrors(shown);
    return written;
}

// Brings the page to an empty state for the current mode and location. It runs before every new
// listing, so rows of two locations do not mix, and it loads nothing itself.
void VireloBoxFileManagerV1::nettoyageComplet()
{
    // A listing still on its way belongs to what was shown before.
    m_listReply = nullptr;
    m_entriesNotShown = 0;
    m_groupsNotShown = 0;
    ui->twComplet->clearContents();
    ui->twComplet->setRowCount(0);
    ui->lwSimple->clear();
    // Hidden for every location; the shared box handler shows it again after this call.
    ui->lblAchetezEspaceStockage->hide();
    ui->cbGroupeSauvegarder->clear();

    // The import mode is in neither branch: these widgets then keep the visibility they had.
    if (m_openOrSave == vroOpen || m_openOrSave == vroSave) {
        const bool open = m_openOrSave == vroOpen;
        ui->widgetFichierSauvegarder->setVisible(!open);
        QWidget *const openWidgets[] = { ui->btnChangeAffichage, ui->separationVH1, ui->leRecherche, ui->btnRechercher,
                                         ui->btnOuvrir, ui->btnSupprimer, ui->btnMediatheque };
        for (QWidget *widget : openWidgets)
            widget->setVisible(open);
        if (open)
            setWindowTitle(tr("Gestionnaire de fichiers Virelo : Mode Ouverture"));
    }

    // The button is checked from here because a location can also be chosen by code, through
    // vroRefresh() or after a refused sign-in.
    switch (m_location) {
    case vroPC:
        ui->btnMonPC->setChecked(true);
        break;
    case vroBoxPerso:
        ui->btnBoxPerso->setChecked(true);
        break;
    case vroBoxShare:
        ui->btnBoxPartagee->setChecked(true);
        ui->lblNomGroupeSauvegarder->setEnabled(true);
        ui->cbGroupeSauvegarder->setEnabled(true);
        break;
    case vroMediatheque:
        ui->btnMediatheque->setChecked(true);
        break;
    }
}

// Puts together location, display and what was left out, for example "Disque Local | Affichage
// Simple". The two counts come from the last listing and are reset by nettoyageComplet().
void VireloBoxFileManagerV1::vroRefreshInfoLine()
{
    QString prefix;
    switch (m_location) {
    case vroPC:
        prefix = QString::fromUtf8("Disque Local | ");
        break;
    case vroBoxPerso:
        prefix = QString::fromUtf8("Box Personnelle | ");
        break;
    case vroBoxShare:
        prefix = QString::fromUtf8("Box Partagée | ");
        break;
    case vroMediatheque:
        prefix = QString::fromUtf8("Médiathèque | ");
        break;
    }
    const QString display = m_display == vroDisplaySimple ? QStringLiteral("Affichage Simple")
                                                          : QStringLiteral("Affichage Complet ");
    QString info = prefix + display;
    // What a listing held beyond what is shown is said, never silently dropped.
    if (m_entriesNotShown > 0)
        info += QStringLiteral(" | ") + tr("%1 fichiers de plus ne sont pas affichés").arg(m_entriesNotShown);
    if (m_groupsNotShown > 0)
        info += QStringLiteral(" | ") + tr("%1 groupes de plus ne sont pas proposés").arg(m_groupsNotShown);
    ui->lblInfo->setText(info);
    // Painted at once: callers such as the local listing go on working before control returns to
    // the event loop, and the line would show the former location until then.
    ui->lblInfo->repaint();
}

// Called once the views are filled, which also takes the user back from the login page.
void VireloBoxFileManagerV1::vroShowDisplayPage()
{
    ui->stackedWidgetVireloBoxFileManager->setCurrentWidget(m_display == vroDisplaySimple ? ui->pageSimple
                                                                                          : ui->pageComplet);
    vroRefreshInfoLine();
}

// --- Locations ---

void VireloBoxFileManagerV1::askSignIn(const char *retrySlot)
{
    ui->stackedWidgetVireloBoxFileManager->setCurrentWidget(ui->pageVireloBoxFileManagerSSOLogin);
    ui->widgetVireloSSOLogin->vroSSOLoginSetFocus();
    if (!m_manager)
        return;
    // The manager calls retrySlot after a successful sign-in. Callers pass their own click handler
    // or an equivalent, so the whole action starts again and this time passes the status test.
    m_manager->setSSOSuccessCallback(this, retrySlot);
    m_manager->setSSOFailureCallback(this, SLOT(ifAuthenticateFailed()));
}

void VireloBoxFileManagerV1::listOnlineBox(const QString &method, const char *retrySlot)
{
    // A status of 1 is what this page takes as signed in. The reply is remembered so that
    // rpcVireloBoxFileList() can tell this answer from that of an earlier location.
    if (m_manager && m_manager->vroGetSSOStatus() == 1) {
        m_listReply = m_client->requestListing(method);
    } else {
        askSignIn(retrySlot);
    }
}

// The location is set first, since the cleaning and the information line read it. Like the other
// on_… slots it is connected by its name when the form is set up, so renaming it or the button
// would cut the connection.
void VireloBoxFileManagerV1::on_btnBoxPerso_clicked()
{
    m_location = vroBoxPerso;
    nettoyageComplet();
    vroRefreshInfoLine();
    listOnlineBox(QStringLiteral("virelo.files.getList"), SLOT(on_btnBoxPerso_clicked()));
}

void VireloBoxFileManagerV1::on_btnBoxPartagee_clicked()
{
    m_location = vroBoxShare;
    nettoyageComplet();
    vroRefreshInfoLine();
    // Must follow nettoyageComplet(), which hides this label.
    ui->lblAchetezEspaceStockage->show();
    listOnlineBox(QStringLiteral("virelo.files.getSharedList"), SLOT(on_btnBoxPartagee_clicked()));
}

void VireloBoxFileManagerV1::on_btnMediatheque_clicked()
{
    m_location = vroMediatheque;
    nettoyageComplet();
    vroRefreshInfoLine();
    if (m_manager && m_manager->vroGetSSOStatus() == 1) {
        ui->stackedWidgetVireloBoxFileManager->setCurrentWidget(ui->pageMediatheque);
        // The opening search takes the same path as a typed one: the star is put in the field,
        // searched for, and the field is emptied again.
        ui->leRecherche->setText(QStringLiteral("*"));
        on_leRecherche_returnPressed();
    } else {
        askSignIn(SLOT(on_btnMediatheque_clicked()));
    }
}

// Falls back to the local disk, the one location that needs no sign-in.
void VireloBoxFileManagerV1::ifAuthenticateFailed()
{
    auto *box = new VireloMessageBoxV1(tr("Restriction"), tr("Cet espace n'est disponible qu'en étant authentifié..."),
                                       true, messageParent());
    box->show();
    on_btnMonPC_clicked();
}

void VireloBoxFileManagerV1::on_leRecherche_returnPressed()
{
    m_mediathequeGet->vroClearResults(true);
    // The text is handed over before the field is cleared, and the former results go first so that
    // two searches do not mix.
    m_mediathequeGet->vroSearch(ui->leRecherche->text());
    ui->leRecherche->clear();
}

void VireloBoxFileManagerV1::on_btnRechercher_clicked()
{
    on_leRecherche_returnPressed();
}

void VireloBoxFileManagerV1::on_btnChangeAffichage_clicked()
{
    // The media library has its own two views inside the search widget. Switching the stacked page
    // there would leave the library, so its widget is told to change instead.
    const bool onMediatheque = currentPage() == ui->pageMediatheque;
    if (m_display == vroDisplaySimple) {
        m_display = vroDisplayComplete;
        if (onMediatheque)
            m_mediathequeGet->vroSetListView();
        else
            ui->stackedWidgetVireloBoxFileManager->setCurrentWidget(ui->pageComplet);
        ui->btnChangeAffichage->setIcones(QStringLiteral(":/vireloboxfilemanagerv1/affichageComplet"), QString(),
                                          QString(), QString());
    } else {
        m_display = vroDisplaySimple;
        if (onMediatheque)
            m_mediathequeGet->vroSetIconeView();
        else
            ui->stackedWidgetVireloBoxFileManager->setCurrentWidget(ui->pageSimple);
        ui->btnChangeAffichage->setIcones(QStringLiteral(":/vireloboxfilemanagerv1/affichageSimple"), QString(),
                                          QString(), QString());
    }
    // The buttons then wait for the next change of selection in either view.
    ui->btnOuvrir->setEnabled(false);
    ui->btnSupprimer->setEnabled(false);
    vroRefreshInfoLine();
}

// A selection in either view is enough, including the one not on show.
void VireloBoxFileManagerV1::slotManageOpenButton()
{
    const bool selected = !ui->twComplet->selectedItems().isEmpty() || !ui->lwSimple->selectedItems().isEmpty();
    ui->btnOuvrir->setEnabled(selected);
    ui->btnSupprimer->setEnabled(selected);
}

// --- Opening ---

void VireloBoxFileManagerV1::on_btnOuvrir_clicked()
{
    // The table is asked first. Any selected cell will do, because each cell of a row carries the
    // name and, for a box entry, the group.
    const QList<QTableWidgetItem *> cells = ui->twComplet->selectedItems();
    if (!cells.isEmpty()) {
        ouvertureFichier(cells.first()->data(roleName).toString(), cells.first()->data(roleGroup).toString(), true);
        return;
    }
    const QList<QListWidgetItem *> items = ui->lwSimple->selectedItems();
    if (!items.isEmpty())
        ouvertureFichier(items.first()->data(roleName).toString(), items.first()->data(roleGroup).toString(), true);
}

// When saving, a double click proposes to replace that file. Otherwise the selection is opened,
// and the name given here is not needed.
void VireloBoxFileManagerV1::chooseFile(const QString &name)
{
    if (m_openOrSave == vroSave)
        demandeConfirmationSauvegardeFichier(name);
    else
        on_btnOuvrir_clicked();
}

void VireloBoxFileManagerV1::on_twComplet_itemDoubleClicked(QTableWidgetItem *item)
{
    if (item)
        chooseFile(item->data(roleName).toString());
}

void VireloBoxFileManagerV1::on_lwSimple_itemDoubleClicked(QListWidgetItem *item)
{
    if (item)
        chooseFile(item->data(roleName).toString());
}

void VireloBoxFileManagerV1::on_twComplet_itemClicked(QTableWidgetItem *item)
{
    // baseName() stops at the first dot, so "lecon.v2.vro" puts "lecon" in the field.
    if (item && m_openOrSave == vroSave)
        ui->leNomFichierSauvegarder->setText(QFileInfo(item->data(roleName).toString()).baseName());
}

// A local file is opened within the call. A box file is only requested: rpcVireloBoxGetFile() or
// rpcFault() ends the wait, removes the progress bar and gives back the cursor set here. Library
// downloads belong to the search widget, hence the return for that location.
void VireloBoxFileManagerV1::ouvertureFichier(QString name, QString group, bool progress)
{
    if (m_location == vroPC) {
        openLocalFile(name);
        return;
    }
    if (m_location != vroBoxPerso && m_location != vroBoxShare)
        return;
    m_client->setProgressBar(progress, false, this);
    m_client->requestFile(name, group);
    setWaitCursor();
}

void VireloBoxFileManagerV1::openLocalFile(const QString &path)
{
    m_file->vroFileOpen(path, QStringLiteral("zip"));
    announceOpened();
}

// The mode at the time of the announcement chooses the signal, so a box download is judged when it
// arrives and not when it was asked for. Receivers share ownership of the module.
void VireloBoxFileManagerV1::announceOpened()
{
    if (m_openOrSave == vroImport)
        emit signalVroFileSelectedImport(m_file);
    else
        emit signalVroFileSelected(m_file);
}

void VireloBoxFileManagerV1::on_btnFermer_clicked()
{
    // Leaving the page while a save is on its way ends that save, and says so, now: its
    // answer must not speak later, over whatever the user does then.
    vroCancelSave();
    emit signalVroFileCloseOrHide();
}

// The item's data is the folder name stored by fillImportList(). It must be set before the
// refresh, where computeLocalFolders() builds the import path from it.
void VireloBoxFileManagerV1::on_cbChoixAppliImporter_currentIndexChanged(int index)
{
    m_importApplication = ui->cbChoixAppliImporter->itemData(index, Qt::UserRole).toString();
    vroRefresh(m_location);
}

// --- Saving ---

QString VireloBoxFileManagerV1::vroLocalBoxPath()
{
    return ownLocalBoxPath();
}

// "lecon" becomes "lecon.vro" and "lecon.v2" becomes "lecon.v2.vro", while "Lecon.VRO" stays as
// typed because the comparison ignores case.
QString VireloBoxFileManagerV1::packageFileName(const QString &name)
{
    const QString lower = name.toLower();
    if (lower.endsWith(QLatin1String(".vro")) || lower.endsWith(QLatin1String(".vrb")) || lower.endsWith(QLatin1String(".vrf")))
        return name;
    return name + QStringLiteral(".vro");
}

// Shows the message itself when it refuses. It has to run before the save slots, which join the
// name to a folder with a plain "/".
bool VireloBoxFileManagerV1::saveNameAcceptable(const QString &name)
{
    // The name is a file of the box folder, never a path to elsewhere.
    if (!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0))
        && name != QLatin1String(".") && name != QLatin1String(".."))
        return true;
    auto *box = new VireloMessageBoxV1(tr("Erreur"), tr("Le nom du fichier ne peut contenir ni « / » ni « \\ »."), true,
                                       messageParent());
    box->show();
    return false;
}

// Entry point of every save: the button, a confirmed replacement and the retry after a sign-in all
// come through here, so the name is checked each time.
void VireloBoxFileManagerV1::on_btnNomFichierSauvegarder_clicked()
{
    // A save that waited for a sign-in comes back here with the field already emptied.
    if (ui->leNomFichierSauvegarder->text().trimmed().isEmpty() && !m_pendingSaveName.isEmpty())
        ui->leNomFichierSauvegarder->setText(m_pendingSaveName);
    // Cleared whether it was used or not, so that an old name cannot fill an empty field at a
    // later save.
    m_pendingSaveName.clear();

    const QString name = ui->leNomFichierSauvegarder->text().trimmed();
    if (name.isEmpty()) {
        auto *box = new VireloMessageBoxV1(tr("Erreur"), tr("Vous n'avez pas donné de nom au fichier !"), true, messageParent());
        box->show();
        return;
    }
    if (!saveNameAcceptable(name))
        return;
    switch (m_location) {
    case vroPC:
        slotVroBoxFileManagerSaveOnPC();
        break;
    case vroBoxPerso:
    case vroBoxShare:
        slotVroBoxFileManagerSaveOnBox(m_location);
        break;
    case vroMediatheque: {
        auto *box = new VireloMessageBoxV1(tr("Erreur"), tr("Erreur de destination de sauvegarde !"), true, messageParent());
        box->show();
        break;
    }
    }
    // The field is emptied even when the save is only waiting. A confirmation brings the name back
    // through the message box, a sign-in through m_pendingSaveName. The early returns above leave
    // the typed text in place.
    ui->leNomFichierSauvegarder->clear();
}

// Returns at once; the answer comes by signal. The base name travels in the box's "what's this"
// text, where the confirming slot reads it.
void VireloBoxFileManagerV1::demandeConfirmationSauvegardeFichier(QString file)
{
    const QString baseName = QFileInfo(file).baseName();
    auto *box = new VireloMessageBoxV1(tr("Confirmation"),
                                       tr("Êtes-vous certain de vouloir remplacer le fichier %1 ?").arg(baseName), true,
                                       messageParent());
    box->setMode(VireloMessageBoxV1::vroAcceptCancelButton);
    box->setWhatsThis(baseName);
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxOK, this, &VireloBoxFileManagerV1::slotVroBoxFileManagerConfirmSave);
    box->show();
}

void VireloBoxFileManagerV1::slotVroBoxFileManagerConfirmSave()
{
    // sender() identifies the message box only while the slot runs from its signal, so this slot
    // does nothing when called directly.
    auto *box = qobject_cast<QWidget *>(sender());
    if (!box)
        return;
    // Lets the save started below pass the test for an existing file once; the save slots reset it
    // when they have written.
    m_overwriteConfirmed = true;
    ui->leNomFichierSauvegarder->setText(box->whatsThis());
    on_btnNomFichierSauvegarder_clicked();
}

void VireloBoxFileManagerV1::slotVroBoxFileManagerSaveOnPC()
{
    const QDir saveFolder(ownLocalBoxPath());
    const QString name = ui->leNomFichierSauvegarder->text().trimmed();
    // The file the save would replace: one of the same base name, or the very package
    // the name gives (also when it was typed with its extension).
    const QString target = packageFileName(name);
    // With "lecon" typed, "lecon.vro" and "lecon.vrb" both count as existing through their base
    // name; with "lecon.vro" typed, the comparison with the package name finds the first.
    const QFileInfoList entries = saveFolder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    QString existing;
    for (const QFileInfo &entry : entries) {
        if (entry.baseName() == name || entry.fileName() == target) {
            existing = entry.fileName();
            break;
        }
    }
    if (!existing.isEmpty() && !m_overwriteConfirmed) {
        demandeConfirmationSauvegardeFichier(existing);
        // Nothing is written or announced yet: the confirmation starts the save again from the
        // beginning.
        return;
    }
    m_lastSaveError.clear();
    const bool written = writePackage(saveFolder.absolutePath() + QLatin1Char('/') + name);
    // One confirmation covers one save, whether the writing succeeded or not.
    m_overwriteConfirmed = false;
    if (!written)
        saveFailed(tr("Le fichier n'a pas été enregistré sur votre ordinateur."), m_file->vroFileGetLastError());
    // Sent for success and failure alike, with the outcome as last argument. The path is taken
    // from the module after the writing, not from the typed name.
    emit signalVroFileSaved(vroPC, QFileInfo(m_file->fileName).absoluteFilePath(), written);
}

// Made on first use and shared by downloads and by packages waiting to be sent. QTemporaryDir
// deletes the folder with its contents when m_transferDir goes. The path is empty when the folder
// could not be made, and callers must test for that.
QString VireloBoxFileManagerV1::downloadFolder()
{
    if (!m_transferDir || !m_transferDir->isValid())
        m_transferDir.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/vireloboxfilemanager-XXXXXX")));
    return m_transferDir->path();
}

// Saves in two steps: the package is written to the temporary folder, then its bytes are sent. The
// first step ends here; the result of the second arrives in rpcFileUpload() or
// rpcFaultFileUpload().
void VireloBoxFileManagerV1::slotVroBoxFileManagerSaveOnBox(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location)
{
    const QString name = ui->leNomFichierSauvegarder->text().trimmed();
    const QString target = packageFileName(name);
    QString existing;
    for (int row = 0; row < ui->twComplet->rowCount(); ++row) {
        // Each cell of a box row carries the file name in its data, so one column is enough to
        // look for a file of that name among the rows listed.
        const QTableWidgetItem *cell = ui->twComplet->item(row, 1);
        if (!cell)
            continue;
        const QString fileName = cell->data(roleName).toString();
        if (QFileInfo(fileName).baseName() == name || fileName == target) {
            existing = fileName;
            break;
        }
    }
    if (!existing.isEmpty() && !m_overwriteConfirmed) {
        demandeConfirmationSauvegardeFichier(existing);
        return;
    }
    m_lastSaveError.clear();
    const QString folder = downloadFolder();
    const bool written = !folder.isEmpty() && writePackage(folder + QLatin1Char('/') + name);
    if (written) {
        const QString path = QFileInfo(m_file->fileName).absoluteFilePath();
        if (location == vroBoxPerso) {
            // The word "same" asks slotUploadFile() to send the package under its own file name.
            slotUploadFile(path, QString(), QStringLiteral("same"));
        } else if (location == vroBoxShare) {
            slotUploadFile(path, ui->cbGroupeSauvegarder->currentText().trimmed(), QStringLiteral("same"));
        } else {
            auto *box = new VireloMessageBoxV1(tr("Problème"), tr("Erreur à l'enregistrement du fichier !"), true,
                                               messageParent());
            box->show();
        }
    } else {
        saveFailed(tr("Le fichier n'a pas été enregistré dans la box."),
                   folder.isEmpty() ? tr("Le dossier temporaire de l'envoi n'a pas pu être créé.")
                                    : m_file->vroFileGetLastError());
        // No upload follows a failed writing, so the failure has to be announced from here.
        emit signalVroFileSaved(vroPC, QFileInfo(m_file->fileName).absoluteFilePath(), false);
    }
    m_overwriteConfirmed = false;
}

// Without a sign-in the entire save is run again afterwards, writing included, rather than this
// upload alone.
void VireloBoxFileManagerV1::slotUploadFile(QString path, QString group, QString fileName)
{
    if (!m_manager || m_manager->vroGetSSOStatus() != 1) {
        ui->stackedWidgetVireloBoxFileManager->setCurrentWidget(ui->pageVireloBoxFileManagerSSOLogin);
        if (m_manager)
            m_manager->setSSOSuccessCallback(this, SLOT(on_btnNomFichierSauvegarder_clicked()));
        // Kept here because the calling slot empties the name field as soon as this returns. It is
        // the package's name, extension included.
        m_pendingSaveName = QFileInfo(path).fileName();
        return;
    }
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    file.close();
    m_client->setProgressBar(true, true, this);
    // Counts left from an earlier upload would make rpcFaultFileUpload() believe that this one had
    // been fully sent.
    m_uploadSent = 0;
    m_uploadTotal = 0;
    QNetworkReply *reply =
        m_client->upload(fileName == QLatin1String("same") ? QFileInfo(path).fileName() : fileName, group, content);
    // From here until the answer or the fault, a non-null m_uploadReply is what marks a save under
    // way.
    m_uploadReply = reply;
    if (reply) {
        // How much the server got decides what a cancelled or silent upload may have done.
        connect(reply, &QNetworkReply::uploadProgress, this, [this, reply](qint64 sent, qint64 total) {
            // The reply's end reports (0, 0): what was sent stays known. A request sent again
            // (after the server asked for the credentials) starts again from nothing.
            if (reply == m_uploadReply && total > 0) {
                m_uploadSent = sent;
                m_uploadTotal = total;
            }
        });
    }
}

// Speaks of the upload only: writing a package to disk is done within the call that starts it.
bool VireloBoxFileManagerV1::vroIsSaving() const
{
    return !m_uploadReply.isNull();
}

void VireloBoxFileManagerV1::vroCancelSave()
{
    if (m_uploadReply) {
        // Marked before abort(), because the abort can run the fault handler inside that very
        // call, and the handler reads this mark to tell a cancelled upload from a broken one.
        // Without an upload the method does nothing, so closing the page may call it
        // unconditionally.
        m_uploadReply->setProperty("vroCancelledByUser", true);
        m_uploadReply->abort();
    }
}

// Reached when the service answered at all, which is not yet a success: the answer itself is still
// examined.
void VireloBoxFileManagerV1::rpcFileUpload(QVariant &result, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    m_uploadReply = nullptr;
    m_client->setProgressBar(false, false, nullptr);
    // A service that answers with a status other than "200" kept nothing: that is no save.
    QString refusal;
    if (!VireloBoxServiceClientV1::uploadKeptFromReply(result, &refusal)) {
        uploadFailed(refusal);
        return;
    }
    // Success reports the location and the bare file name, while the failures report vroPC and the
    // local path of the package. Receivers must read the last argument before using the other two.
    emit signalVroFileSaved(m_location, QFileInfo(m_file->fileName).fileName(), true);
}

// Sorts a failed upload into three cases: cancelled by the user, no contact with the server, or an
// error the service reported with its own message.
void VireloBoxFileManagerV1::rpcFaultFileUpload(int code, QString message)
{
    qDebug() << "code:" << code << "errorMessage:" << message;
    m_client->setProgressBar(false, false, nullptr);
    // Read before m_uploadReply is cleared below, since the mark is a property of the reply.
    const bool cancelled = m_uploadReply && m_uploadReply->property("vroCancelledByUser").toBool();
    // Once the whole request is with the server, ending the wait does not undo it: the
    // server may still store the file. The user is told what may have happened.
    const bool wholeSent = m_uploadTotal > 0 && m_uploadSent >= m_uploadTotal;
    // Cleared ahead of the messages and the signal, so a receiver that asks vroIsSaving() already
    // hears no.
    m_uploadReply = nullptr;
    if (cancelled) {
        if (wholeSent)
            saveFailed(tr("Vous avez annulé l'attente de la réponse de la box."),
                       tr("Le fichier lui avait déjà été entièrement transmis : la box a pu l'enregistrer malgré tout. "
                          "Ouvrez votre box pour le vérifier."));
        else
            saveFailed(tr("Vous avez annulé l'envoi : le fichier n'a pas été enregistré dans la box."), QString());
        emit signalVroFileSaved(vroPC, QFileInfo(m_file->fileName).absoluteFilePath(), false);
        return;
    }
    // The login page is brought up for a transport failure only; an error reported by the service
    // leaves the page as it is.
    if (code == transportFault)
        ui->stackedWidgetVireloBoxFileManager->setCurrentWidget(ui->pageVireloBoxFileManagerSSOLogin);
    QString reason = code == transportFault ? tr("Le serveur ne répond pas.") : message;
    if (code == transportFault && wholeSent)
        reason += QLatin1Char(' ') + tr("Le fichier lui avait déjà été entièrement transmis : la box a pu l'enregistrer "
                                        "malgré tout. Ouvrez votre box pour le vérifier.");
    uploadFailed(reason);
}

// Common end of a refused and a failed upload: the message first, then the signal that closes the
// save for the caller.
void VireloBoxFileManagerV1::uploadFailed(const QString &text)
{
    saveFailed(tr("Le fichier n'a pas été enregistré dans la box."), text);
    emit signalVroFileSaved(vroPC, QFileInfo(m_file->fileName).absoluteFilePath(), false);
}

// --- Deleting ---

bool VireloBoxFileManagerV1::mayDelete(const QString &path) const
{
    // Only an entry lying in the local box folder itself: never a shipped module, nor what
    // a link in the box points to.
    const QString box = m_localBoxDir.canonicalPath();
    // Canonical paths resolve links and are empty for a missing folder, hence the first test. The
    // file's parent must be the box itself: a file in a subfolder of the box is refused, and so is
    // a module from the data folder.
    return !box.isEmpty() && QFileInfo(path).absoluteDir().canonicalPath() == box;
}

void VireloBoxFileManagerV1::on_btnSupprimer_clicked()
{
    if (m_location != vroPC) {
        auto *box = new VireloMessageBoxV1(tr("Problème"), tr("Suppression impossible dans les répertoires distants"), true,
                                           messageParent());
        box->show();
        return;
    }
    // The file picked in the view on show.
    QString path;
    const QList<QListWidgetItem *> items = ui->lwSimple->selectedItems();
    const QList<QTableWidgetItem *> cells = ui->twComplet->selectedItems();
    // Both views can hold a selection at the same time; the icon view counts only while it is the
    // page on show.
    if (currentPage() == ui->pageSimple && !items.isEmpty())
        path = items.first()->data(roleName).toString();
    else if (!cells.isEmpty())
        path = cells.first()->data(roleName).toString();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    if (!mayDelete(path)) {
        auto *box = new VireloMessageBoxV1(tr("Problème"),
                                           tr("Seuls les fichiers de votre box locale peuvent être supprimés."), true,
                                           messageParent());
        box->show();
        return;
    }
    // The confirmation answers later, so the path is kept now: the selection may have changed by
    // then.
    m_pendingDelete = path;
    auto *box = new VireloMessageBoxV1(tr("Supprimer un fichier"), tr("Êtes-vous sûr de vouloir supprimer ce fichier ?"),
                                       true, messageParent());
    box->setMode(VireloMessageBoxV1::vroAcceptCancelButton);
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxCancel, box, &QWidget::close, Qt::UniqueConnection);
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxOK, this, &VireloBoxFileManagerV1::slotDeleteFile,
            Qt::UniqueConnection);
    box->show();
}

void VireloBoxFileManagerV1::slotDeleteFile()
{
    const QString path = m_pendingDelete;
    // Emptied before anything else, so a second confirmation finds nothing to delete. The folder
    // test is repeated because m_localBoxDir may have moved to another program's folder while the
    // question was open.
    m_pendingDelete.clear();
    if (path.isEmpty() || !mayDelete(path))
        return;
    if (!QFile::remove(path)) {
        auto *box = new VireloMessageBoxV1(tr("Problème"), tr("Le fichier n'a pas pu être supprimé."), true, messageParent());
        box->show();
        return;
    }
    removeDeletedFromViews(path);
}

void VireloBoxFileManagerV1::removeDeletedFromViews(const QString &path)
{
    // Walks from the last row up, since removing a row moves those below it. Local rows carry the
    // full path in each cell, so column 3 identifies the file.
    for (int row = ui->twComplet->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem *cell = ui->twComplet->item(row, 3);
        if (cell && cell->data(roleName).toString() == path)
            ui->twComplet->removeRow(row);
    }
    for (int row = ui->lwSimple->count() - 1; row >= 0; --row) {
        // takeItem() hands the item over to the caller, so it has to be deleted here.
        if (ui->lwSimple->item(row)->data(roleName).toString() == path)
            delete ui->lwSimple->takeItem(row);
    }
}

// --- The local disk ---

void VireloBoxFileManagerV1::computeLocalFolders()
{
    // An import reads another program's box, for example the folder "dunmarsh-cartolune"; the
    // other modes read this program's own. The thumbnail folder moves with it, so this must run
    // before any thumbnail lookup.
    const QString application = m_openOrSave == vroImport ? m_importApplication : applicationName();
    m_localBoxDir = QDir(homePath() + QStringLiteral("/dunmarsh/vrobox/") + application);
    m_thumbnails.setFolder(QDir(m_localBoxDir.absolutePath() + QStringLiteral("/.thumbnails")));
}

void VireloBoxFileManagerV1::on_btnMonPC_clicked()
{
    m_location = vroPC;
    nettoyageComplet();
    vroRefreshInfoLine();
    // With sorting on, the table would move a row as soon as a cell is set, and the remaining
    // cells for row i would land in another one. It is turned on again after the last insertion.
    ui->twComplet->setSortingEnabled(false);
    ui->lwSimple->setSortingEnabled(false);
    // The default applies only while no filter is set.
    if (m_localNameFilters.isEmpty())
        m_localNameFilters = QStringList { QStringLiteral("*.vro") };
    computeLocalFolders();
    listLocalFolder(m_localBoxDir);
    // Adds the modules lying in the data folder under the working directory. An import shows the
    // other program's box alone.
    if (m_openOrSave != vroImport)
        listLocalFolder(QDir(QDir::currentPath() + QStringLiteral("/data/")));
    // New rows take the header's default height, lower than the thumbnails: fitted here as
    // after a refresh, the Local button would show them cut.
    ui->twComplet->resizeColumnsToContents();
    ui->twComplet->resizeRowsToContents();
    ui->twComplet->setSortingEnabled(true);
    ui->lwSimple->setSortingEnabled(true);
    vroShowDisplayPage();
}

void VireloBoxFileManagerV1::listLocalFolder(const QDir &folder)
{
    // A missing folder adds nothing and is no error: a program never used for saving may have no
    // box.
    if (!folder.exists())
        return;
    const QFileInfoList packages = folder.entryInfoList(m_localNameFilters, QDir::Files,
                                                        QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (int i = 0; i < packages.size(); ++i) {
        const QFileInfo &package = packages.at(i);
        const QString path = package.absoluteFilePath();
        const QString thumbnail = m_thumbnails.localThumbnail(package);
        const QIcon icon(thumbnail);

        // The path returned may name a picture that does not exist, so the file is tested. The
        // blank picture is needed in the icon view only; a table row keeps its height through its
        // texts.
        auto *item = new QListWidgetItem(QFileInfo(thumbnail).isFile() ? icon : QIcon(QString::fromLatin1(emptyThumbnail)),
                                         QString());
        item->setData(roleName, path);
        ui->lwSimple->insertItem(i, item);

        ui->twComplet->insertRow(i);
        auto *iconCell = new VireloFileManagerTableWidgetItemV1();
        iconCell->setData(Qt::DecorationRole, icon);
        const QString texts[] = { QString::number(package.size()),
                                  package.lastModified().toString(QStringLiteral("dd/MM/yyyy h:m")), package.fileName() };
        QTableWidgetItem *cells[] = { iconCell, new VireloFileManagerTableWidgetItemV1(texts[0]),
                                      new VireloFileManagerTableWidgetItemV1(texts[1]),
                                      new VireloFileManagerTableWidgetItemV1(texts[2]) };
        // The path goes on all four cells, so whichever cell is clicked or selected leads to the
        // file.
        for (int column = 0; column < 4; ++column) {
            cells[column]->setData(roleName, path);
            ui->twComplet->setItem(i, column, cells[column]);
        }
    }
}

// --- The online boxes ---

QString VireloBoxFileManagerV1::boxThumbnailPath(const QString &fileName, const QString &group) const
{
    // Built from the location on show, so it fits only entries of the listing being displayed.
    return m_thumbnails.boxEntryPath(vroBoxFileManagerLocationNames().value(m_location), fileName, group,
                                     m_location == vroBoxShare);
}

void VireloBoxFileManagerV1::rpcVireloBoxFileList(QVariant &result, QNetworkReply *reply)
{
    // Only the answer to the listing of the location shown fills the views: the answer for a
    // box the user has left since would show its files as those of another box.
    if (!reply || reply != m_listReply)
        return;
    // The awaited answer has come; the reply is forgotten so that it cannot match twice.
    m_listReply = nullptr;
    ui->twComplet->setSortingEnabled(false);
    ui->lwSimple->setSortingEnabled(false);
    // Sets the thumbnail folder that boxThumbnailPath() relies on in the loop below.
    computeLocalFolders();

    // Keeps at most 1000 entries and 500 groups and counts the rest: 1200 files give 1000 rows and
    // a remainder of 200 for the information line.
    const VireloBoxListingV1 listing = vroReadBoxListing(VireloBoxServiceClientV1::listingFromReply(result),
                                                        maxShownEntries, maxShownGroups);
    m_entriesNotShown = listing.entriesNotKept;
    m_groupsNotShown = listing.groupsNotKept;
    QStringList missingPersonal;
    QStringList missingShared;
    // Both views are filled in one pass, without repainting or growing one row at a time.
    ui->twComplet->setUpdatesEnabled(false);
    ui->lwSimple->setUpdatesEnabled(false);
    const int firstRow = ui->twComplet->rowCount();
    ui->twComplet->setRowCount(firstRow + listing.entries.size());
    for (int i = 0; i < listing.entries.size(); ++i) {
        // Five fields are read without a further test, so the reader must deliver them all. Field
        // 3 is the file name and field 4 the group.
        const QStringList &fields = listing.entries.at(i);
        const QString group = fields.at(4).trimmed();
        const int row = firstRow + i;
        auto *item = new QListWidgetItem(QIcon(QString::fromLatin1(emptyThumbnail)), QString());
        const QString cachePath = boxThumbnailPath(fields.at(3), group);
        QList<QTableWidgetItem *> cells;
        for (int column = 0; column < 5; ++column) {
            auto *cell = new VireloFileManagerTableWidgetItemV1(fields.at(column));
            cell->setData(roleName, fields.at(3));
            cell->setData(roleGroup, group);
            cells << cell;
        }
        // A picture already in the cache is used directly. The others keep the blank one and are
        // gathered, so that a single request asks for all of them after the loop.
        if (QFileInfo::exists(cachePath)) {
            const QIcon icon(cachePath);
            item->setIcon(icon);
            cells.first()->setData(Qt::DecorationRole, icon);
        } else if (m_location == vroBoxShare) {
            // Shared pictures are asked for by file and group, as in "lecon.vro:classe"; the
            // personal box needs the name alone.
            missingShared << fields.at(3) + QLatin1Char(':') + fields.at(4);
        } else {
            missingPersonal << fields.at(3);
        }
        for (int column = 0; column < 5; ++column)
            ui->twComplet->setItem(row, column, cells.at(column));
        item->setData(roleName, fields.at(3));
        item->setData(roleGroup, group);
        ui->lwSimple->insertItem(row, item);
    }
    ui->twComplet->setUpdatesEnabled(true);
    ui->lwSimple->setUpdatesEnabled(true);
    // The list was emptied by nettoyageComplet(), so the groups of an earlier listing do not pile
    // up.
    ui->cbGroupeSauvegarder->addItems(listing.groups);

    if (!missingPersonal.isEmpty() || !missingShared.isEmpty()) {
        qDebug() << ">> Icones pas en cache ... on cherche " << missingPersonal << missingShared;
        setWaitCursor();
        QNetworkReply *asked = m_client->requestThumbnails(missingPersonal, missingShared);
        // The location is noted with the request, since the user may have moved to another box
        // before the pictures arrive.
        m_thumbnailRequests.insert(asked, m_location);
    }
    ui->twComplet->resizeColumnsToContents();
    ui->twComplet->resizeRowsToContents();
    ui->twComplet->setSortingEnabled(true);
    ui->lwSimple->setSortingEnabled(true);
    vroShowDisplayPage();
}

void VireloBoxFileManagerV1::rpcGetThumbnails(QVariant &result, QNetworkReply *reply)
{
    qDebug() << "thumbnails reply:" << (reply ? reply->error() : QNetworkReply::NoError);
    // Given back before the test below, because the request took a cursor whatever becomes of its
    // answer.
    restoreWaitCursor();
    // The pictures are filed under the box they were asked for, and shown only while it is.
    if (!m_thumbnailRequests.contains(reply))
        return;
    const enumVireloBoxFileManagerSavingLocation askedFor = m_thumbnailRequests.take(reply);
    const bool shown = askedFor == m_location;
    // The items still without a match are collected in lists. Each one leaves its list on
    // receiving a picture, so a second picture of the same name goes to the next entry.
    QList<QListWidgetItem *> items;
    for (int row = 0; row < ui->lwSimple->count(); ++row)
        items << ui->lwSimple->item(row);
    QList<QTableWidgetItem *> cells;
    // Collected column by column: the cells of column 0, where the picture belongs, come before
    // all others. The search below stops at its first match and so finds column 0 of the row.
    for (int column = 0; column < ui->twComplet->columnCount(); ++column)
        for (int row = 0; row < ui->twComplet->rowCount(); ++row)
            if (QTableWidgetItem *cell = ui->twComplet->item(row, column))
                cells << cell;
    computeLocalFolders();

    // Uses the box the request was made for, not the one on show, or the pictures would be filed
    // under the wrong location.
    const QString location = vroBoxFileManagerLocationNames().value(askedFor);
    const QList<VireloBoxThumbnailV1> thumbnails = VireloBoxServiceClientV1::thumbnailsFromReply(result);
    for (const VireloBoxThumbnailV1 &thumbnail : thumbnails) {
        const QString pngName = VireloBoxThumbnailCacheV1::pictureName(thumbnail.name);
        const QString path = m_thumbnails.store(location, thumbnail.name, thumbnail.picture);
        if (path.isEmpty())
            continue;
        // The picture has been stored by now, so it will be found in the cache when that box is
        // listed again.
        if (!shown)
            continue;
        const QIcon icon(path);
        // "lecon.vro" is compared as "lecon.png", which may be only a part of the picture's name.
        // Empty names are ruled out because every string contains the empty one.
        auto matches = [&pngName](const QVariant &role) {
            QString candidate = role.toString();
            candidate.replace(QStringLiteral(".vro"), QStringLiteral(".png"));
            return !candidate.isEmpty() && pngName.contains(candidate);
        };
        for (int i = 0; i < items.size(); ++i) {
            if (matches(items.at(i)->data(roleName))) {
                items.at(i)->setIcon(icon);
                items.removeAt(i);
                qDebug() << "++ Icone QListWidgetItem OK";
                break;
            }
        }
        for (int i = 0; i < cells.size(); ++i) {
            if (matches(cells.at(i)->data(roleName))) {
                cells.at(i)->setData(Qt::DecorationRole, icon);
                cells.removeAt(i);
                qDebug() << "++ Icone QTableWidgetItem OK";
                break;
            }
        }
    }
}

// Ends the wait begun in ouvertureFichier() and then treats the file by kind: a module is loaded
// into m_file and announced, while an accepted picture or document is handed to the desktop.
void VireloBoxFileManagerV1::rpcVireloBoxGetFile(QVariant &result, QNetworkReply *reply)
{
    restoreWaitCursor();
    m_client->setProgressBar(false, false, nullptr);
    const VireloBoxDownloadV1 download = VireloBoxServiceClientV1::downloadFromReply(result);
    if (!download.ok) {
        // The signal goes out even when the page is hidden, so a caller that uses the page without
        // showing it still learns of the failure; the message appears only on a visible page.
        emit signalVroBoxFileManagerDownloadError(reply ? reply->error() : QNetworkReply::UnknownContentError);
        if (isVisible()) {
            auto *box = new VireloMessageBoxV1(tr("Erreur"), tr("Erreur de téléchargement du fichier !"), true, messageParent());
            box->show();
        }
        return;
    }
    QString name = download.name;
    // A download without a name gets one made from the time of day. Its ending makes it count as a
    // module below.
    if (name.isEmpty())
        name = QStringLiteral("VireloBoxFileManagerV1-") + QTime::currentTime().toString(QStringLiteral("hhmmsszzz"))
            + QStringLiteral(".vro");
    const QString folder = downloadFolder();
    if (folder.isEmpty())
        return;
    const QByteArray &content = download.content;
    // Any other file goes to the desktop, which picks the application by the file's name:
    // only pictures and documents go, named after what their content is ("notes.sh" holding a
    // picture becomes "notes.png"); programs, scripts and desktop entries never go.
    const bool module = name.endsWith(QLatin1String(".vro"));
    // An empty suffix for a file that is not a module means its content was not recognised as a
    // kind that may be opened, and the method stops before writing it.
    const QString desktopSuffix = module ? QString() : vroDesktopSuffixForContent(content);
    if (!module && !desktopSuffix.isEmpty())
        name = vroDesktopFileName(name, desktopSuffix);
    // Formed after the renaming, so the file on disk already bears the ending that fits its
    // content.
    const QString path = folder + QLatin1Char('/') + name;
    if (!module && desktopSuffix.isEmpty()) {
        auto *box = new VireloMessageBoxV1(tr("Erreur"), tr("Ce fichier n'est ni un module, ni une image, ni un PDF : il n'est pas ouvert."),
                                           true, messageParent());
        box->show();
        return;
    }
    QFile file(path);
    // A file of the same name from an earlier download is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(content);
    file.close();

    if (module) {
        m_file->vroFileOpen(path, QStringLiteral("zip"));
        announceOpened();
    } else {
        // The desktop's application reads the file from the temporary folder, which therefore has
        // to remain after this method returns.
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
}

// Common end of failed listings, openings and thumbnail requests; uploads have their own handler.
// A listing sets no wait cursor, and restoreWaitCursor() accepts being called with none held.
void VireloBoxFileManagerV1::rpcFault(int code, QString message)
{
    qDebug() << "code:" << code << "errorMessage:" << message;
    m_client->setProgressBar(false, false, nullptr);
    restoreWaitCursor();
    if (code == transportFault)
        ui->stackedWidgetVireloBoxFileManager->setCurrentWidget(ui->pageVireloBoxFileManagerSSOLogin);
    // A server that kept sending too slowly is no matter of signing in: the user is told.
    if (code == XmlRpcFault::TimeLimitReached) {
        auto *box = new VireloMessageBoxV1(tr("Erreur"), message.toHtmlEscaped(), true, messageParent());
        box->show();
    }
}

void VireloBoxFileManagerV1::slotSSOStatusChanged(int status)
{
    // Only a successful sign-in matters here. The login decides the server: a school account moves
    // the client to the school server, and any other leaves the client's choice as it is.
    if (status != 1 || !m_manager)
        return;
    if (VireloNetworkSettingsV1::isSchoolLogin(m_manager->vroGetLogin()))
        m_client->useSchoolServer();
}

// --- The page ---

void VireloBoxFileManagerV1::setWaitCursor()
{
    // Qt stacks these cursors for the whole application. The counter records how many are this
    // page's own, so that each can be matched by one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_waitCursors;
}

void VireloBoxFileManagerV1::restoreWaitCursor()
{
    // At zero the cursor on top may belong to another part of the program, so it is left alone.
    if (m_waitCursors <= 0)
        return;
    --m_waitCursors;
    QApplication::restoreOverrideCursor();
}

void VireloBoxFileManagerV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The search field takes the focus each time the page appears.
    ui->leRecherche->setFocus(Qt::OtherFocusReason);
}

void VireloBoxFileManagerV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        // Asks isHidden() rather than isVisible(), which would also say no when the label is
        // merely inside a page not on show.
        const bool shopShown = !ui->lblAchetezEspaceStockage->isHidden();
        ui->retranslateUi(this);
        // The translation puts the form's own text back, placeholder included, so the shop address
        // has to be filled in again. The title and the information line are set by code and are
        // renewed below for the same reason.
        applyShopLink();
        ui->lblAchetezEspaceStockage->setVisible(shopShown);
        if (m_openOrSave == vroOpen)
            setWindowTitle(tr("Gestionnaire de fichiers Virelo : Mode Ouverture"));
        vroRefreshInfoLine();
    }
    QWidget::changeEvent(event);
}
