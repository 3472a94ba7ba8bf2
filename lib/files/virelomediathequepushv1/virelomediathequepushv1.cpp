/*
 * Runs the publishing wizard: it shows a metadata record in a form, writes the form back, and
 * sends the packed module, the record alone or a moderation decision to a document service. m_lom
 * is the record being edited and m_file the module being packed; both are set in the constructor
 * and later replaced only by non-null ones. The upload button leads to a record update, to an
 * identifier request followed by the upload, or straight to the upload of a preset resource.
 * Answers arrive later through the publisher's signals and end in publicationAnswered, or in
 * rpcFault when the call failed.
 */
#include "virelomediathequepushv1.h"

#include "ui_virelomediathequepushv1.h"

#include "vcard/vcard.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelolomv1/vrolangstring.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomimetypesv1/virelomimetypesv1.h"
#include "virelomediathequeclassificationv1.h"
#include "virelomediathequepublisherv1.h"
#include "virelomediathequerecordbindingv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "xmlrpcv1/xmlrpcfault.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTemporaryDir>

namespace {

// The page is recognised by its object name in the form, so renaming it there without changing
// this text would silently stop the classifications passing to and from the record.
const QString classificationPage = QStringLiteral("widgetVireloMediathequePushPageLOM9");

// The whole text is compared, case included: "Volcan" and "volcan" are two different entries.
// Callers use a null result to mean that the text may be added.
QListWidgetItem *findExact(QListWidget *list, const QString &text)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            return list->item(row);
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- construction

VireloMediathequePushV1::VireloMediathequePushV1(QWidget *parent, QString source)
    : QWidget(parent)
    , ui(new Ui_VireloMediathequePushV1)
{
    // setupUi also connects the on_..._ slots by name, so from here on a change made by code to a
    // combo or to the page stack runs the same slots as a click.
    ui->setupUi(this);
    // The pages are switched (and the form emptied) while the wizard is still being built.
    m_classification = new VireloMediathequeClassificationV1(ui->twLOM9_1, ui->lwLOM9_1selection, this);
    // The language and vocabulary combos' slots call the binding, and emptying the form further
    // down moves those combos, so it has to exist by then.
    m_binding = new VireloMediathequeRecordBindingV1(ui, this);
    m_mimeType = QStringLiteral("application/virelo");
    // No page has been left yet; the page-change slot tests this pointer before it reads a name
    // from it.
    m_lastPage = nullptr;

    // With deleteLater as deleter, dropping the last reference destroys the object only once
    // control is back in the event loop, so code still running on it can finish.
    m_lom = QSharedPointer<VireloSCOLOMFrV1>(new VireloSCOLOMFrV1(), &QObject::deleteLater);
    m_file = QSharedPointer<VireloFileV1>(new VireloFileV1(this), &QObject::deleteLater);
    m_file->setObjectName(QStringLiteral("depuis virelomediathequepush"));
    m_manager = VireloNetworkAccessManagerV1::vroShared();

    // The publisher holds the current service, so it is created and connected before the source
    // name is resolved, which already stores the service in it and picks the first page.
    m_publisher = new VireloMediathequePublisherV1(this);
    connect(m_publisher, &VireloMediathequePublisherV1::identifierAnswered, this,
            &VireloMediathequePushV1::identifierAnswered);
    connect(m_publisher, &VireloMediathequePublisherV1::answered, this, &VireloMediathequePushV1::publicationAnswered);
    connect(m_publisher, &VireloMediathequePublisherV1::failed, this, &VireloMediathequePushV1::rpcFault);
    vroSetServiceDistantByName(source);
    // Only the media library's form is filled from the record at the start; the upload button
    // likewise reads the form back for that service alone.
    if (m_publisher->service() == vroMediatheque)
        slotUpdateInterfaceFromLom();

    m_keywordMenu = new QMenu(ui->VireloMediathequePushlwMotsCles);
    QAction *remove = m_keywordMenu->addAction(style()->standardIcon(QStyle::SP_DialogResetButton),
                                               tr("&Supprimer de la selection"));
    remove->setIconVisibleInMenu(true);
    connect(remove, &QAction::triggered, this, &VireloMediathequePushV1::slotDeleteItemKeywords, Qt::UniqueConnection);
    connect(ui->VireloMediathequePushleMotCle, &VireloSearchKeywordsLineEdit::vroSignalKeywordsDownloaded, this,
            &VireloMediathequePushV1::slotKeywordsDownloaded, Qt::UniqueConnection);
    auto *deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), ui->VireloMediathequePushlwMotsCles);
    // The Delete key acts only while the keyword list itself has the focus. With the default
    // window-wide context, pressing it in a text field could remove a keyword.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &VireloMediathequePushV1::slotDeleteItemKeywords,
            Qt::UniqueConnection);

    m_classification->build();

    // The service choice above may already have switched pages; the tracking starts afresh from
    // the first page.
    m_lastPage = ui->widgetVireloMediathequePushPage1;
    // This connection gives the navigation back after an answer: publicationAnswered emits the
    // signal with true, which enables the frame that the upload button had disabled.
    connect(this, &VireloMediathequePushV1::signalMediathequePushFileOver, ui->frmVireloMediathequePushPrecedentSuivant,
            &QWidget::setEnabled, Qt::UniqueConnection);
}

VireloMediathequePushV1::~VireloMediathequePushV1()
{
    // The override cursor belongs to the whole application, so a wizard destroyed during a wait
    // would otherwise leave the wait cursor behind.
    setWaiting(false);
    delete ui;
}

// ---------------------------------------------------------------- service and module

enumMediathequeOrData VireloMediathequePushV1::vroGetServiceDistant() const
{
    return m_publisher->service();
}

// The publisher is pointed at the service before the page is chosen. The data service works on its
// single upload page without navigation; the others start on the first page.
void VireloMediathequePushV1::vroSetServiceDistant(enumMediathequeOrData service)
{
    m_publisher->setService(service);
    if (service == vroData) {
        ui->stackedWidgetVireloMediathequePush->setCurrentWidget(ui->widgetVireloMediathequePushPage3);
        ui->frmVireloMediathequePushPrecedentSuivant->hide();
    } else {
        ui->stackedWidgetVireloMediathequePush->setCurrentWidget(ui->widgetVireloMediathequePushPage1);
        // A step of 0 stays on the page and only brings the two navigation buttons in line with
        // it.
        gestionBtnSuivantPrecedent(0);
    }
}

void VireloMediathequePushV1::vroSetServiceDistantByName(QString name)
{
    vroSetServiceDistant(vroMediathequeOrDataFromSource(name));
}

void VireloMediathequePushV1::vroSetFile(QSharedPointer<VireloFileV1> file)
{
    // A null file is ignored and the previous module stays, which lets the other methods use
    // m_file without testing it.
    if (!file)
        return;
    m_file = file;
    // The form works on the module's own record when it has the expected type; otherwise the cast
    // gives null and m_lom stays what it was.
    QSharedPointer<VireloSCOLOMFrV1> record = qSharedPointerDynamicCast<VireloSCOLOMFrV1>(m_file->vroFileGetLOM());
    if (record)
        m_lom = record;
    slotUpdateInterfaceFromLom();
    ui->teVireloMediathequePushLog->clear();
    // A previous sending may have left the button disabled, since an answer from the service does
    // not enable it again.
    ui->btnVireloMediathequePushUpload->setEnabled(true);
}

void VireloMediathequePushV1::vroSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom)
{
    if (!lom)
        return;
    // Only the record behind the form changes; m_file keeps its module and that module's record.
    m_lom = lom;
    slotUpdateInterfaceFromLom();
}

void VireloMediathequePushV1::vroSetURI(QString uri)
{
    // A non-empty value makes the next upload replace that resource, without asking for a new
    // identifier.
    m_presetUri = uri;
}

void VireloMediathequePushV1::vroSetLOMUpdateURI(QString uri)
{
    // This takes precedence over a preset identifier: while it is set, the upload button sends
    // only the record and does not require a module saved to the disk.
    m_lomUpdateUri = uri;
    ui->btnVireloMediathequePushUpload->setEnabled(true);
}

void VireloMediathequePushV1::vroSetMimeType(QString mime)
{
    m_mimeType = mime;
}

// ---------------------------------------------------------------- pages

void VireloMediathequePushV1::gestionBtnSuivantPrecedent(int delta)
{
    QStackedWidget *stack = ui->stackedWidgetVireloMediathequePush;
    // A step beyond either end is ignored: with five pages, going forward from index 4 gives 5,
    // which is above 4, so page and buttons stay as they are.
    const int target = stack->currentIndex() + delta;
    if (target < 0 || target > stack->count() - 1)
        return;
    // The change signal is delivered within this call, so the classifications have already passed
    // to or from the record when the buttons are updated.
    stack->setCurrentIndex(target);
    ui->btnVireloMediathequePushPrecedent->setEnabled(stack->currentIndex() != 0);
    ui->btnVireloMediathequePushSuivant->setEnabled(stack->currentIndex() != stack->count() - 1);
}

void VireloMediathequePushV1::on_btnVireloMediathequePushSuivant_clicked()
{
    gestionBtnSuivantPrecedent(1);
}

void VireloMediathequePushV1::on_btnVireloMediathequePushPrecedent_clicked()
{
    gestionBtnSuivantPrecedent(-1);
}

// m_lastPage is the page being left, since the signal only tells the new one. The left page is
// written before the new one is read, and m_lastPage moves on at the very end. The widget can be
// null, for instance with index -1 on an emptied stack, hence the test on shown.
void VireloMediathequePushV1::on_stackedWidgetVireloMediathequePush_currentChanged(int index)
{
    QWidget *shown = ui->stackedWidgetVireloMediathequePush->widget(index);
    // While the form is being emptied, the page switch is not the teacher leaving the page, and
    // m_lom may already be the next record: vroSetFile and vroSetLOM replace it before the form is
    // emptied.
    if (m_lastPage && m_lastPage->objectName() == classificationPage && !m_cleaning)
        writeClassificationsToRecord();
    if (shown && shown->objectName() == classificationPage)
        readClassificationsFromRecord();
    m_lastPage = shown;
}

void VireloMediathequePushV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The test runs at each showing, so a session that is not open is asked for again when the
    // wizard reappears.
    if (m_manager && m_manager->vroGetSSOStatus() != 1)
        m_manager->vroSSOLogin();
    // Inside another window, closing would only hide this widget within its host, so the button is
    // offered to a stand-alone wizard alone.
    if (parentWidget())
        ui->btnVireloMediathequePushClose->hide();
}

void VireloMediathequePushV1::on_btnVireloMediathequePushClose_clicked()
{
    close();
}

void VireloMediathequePushV1::on_btnVireloMediathequePushQuit_clicked()
{
    // Unlike the close button, this one leaves the decision to whoever listens to the signal.
    emit signalMediathequePushCloseOrHide();
}

void VireloMediathequePushV1::on_cbLOMLang_currentIndexChanged(QString label)
{
    m_binding->setCurrentLanguage(label);
}

// ---------------------------------------------------------------- emptying

void VireloMediathequePushV1::slotVroMediathequePushClean()
{
    // The language is reset first, because a change runs the binding's language switch while the
    // fields still hold their texts; the lines below then empty them.
    ui->cbLOMLang->setCurrentIndex(0);
    ui->leLOMFR1_2->clear();
    ui->teSCOLOMFR1_4->clear();
    ui->VireloMediathequePushlwMotsCles->clear();
    ui->lwScoLOMFR2_3->clear();
    ui->teLOM5_10->clear();
    // Each vocabulary's combo back on its first entry, which its slot adds to the list the
    // list emptying then takes away.
    const QPair<QComboBox *, QListWidget *> vocabularies[] = {
        { ui->cbLOM1_10, ui->lwLOM1_10 }, { ui->cbLOM5_2, ui->lwLOM5_2 },   { ui->cbLOM5_6, ui->lwLOM5_6 },
        { ui->cbLOM5_12, ui->lwLOM5_12 }, { ui->cbLOM5_14, ui->lwLOM5_14 }, { ui->cbLOM5_15, ui->lwLOM5_15 },
        { ui->cbLOM5_16, ui->lwLOM5_16 },
    };
    // A combo already on its first entry emits no signal when set to it again, so the list is
    // cleared in both cases, whether or not an entry was just added.
    for (const auto &vocabulary : vocabularies) {
        vocabulary.first->setCurrentIndex(0);
        vocabulary.second->clear();
    }
    ui->cbLOM6Licence->setCurrentIndex(0);
    // This also marks the entries as unchanged, and it is done before the page switch below.
    m_classification->clearSelection();
    ui->teVireloMediathequePushLog->clear();
    // The data service's wizard has no navigation: it stays on its upload page.
    m_cleaning = true;
    if (m_publisher->service() == vroData)
        ui->stackedWidgetVireloMediathequePush->setCurrentWidget(ui->widgetVireloMediathequePushPage3);
    else
        ui->stackedWidgetVireloMediathequePush->setCurrentIndex(0);
    // The page-change slot has already run by now, as the signal is delivered directly, so the
    // flag need cover no more than the switch itself.
    m_cleaning = false;
}

// ---------------------------------------------------------------- keywords

void VireloMediathequePushV1::slotKeywordsDownloaded()
{
    // Each term is inserted on top, so the list shows them in reverse: A, B, C received gives C,
    // B, A.
    ui->VireloMediathequePushlwSuggestions->clear();
    const QStringList terms = ui->VireloMediathequePushleMotCle->vroGetKeywordsDownloaded();
    for (const QString &term : terms)
        ui->VireloMediathequePushlwSuggestions->insertItem(0, term);
}

void VireloMediathequePushV1::on_VireloMediathequePushlwSuggestions_itemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // The text is copied first because the item it comes from is deleted at the end. A suggestion
    // that is already a keyword stays where it is.
    const QString text = item->text();
    if (findExact(ui->VireloMediathequePushlwMotsCles, text))
        return;
    ui->VireloMediathequePushlwMotsCles->insertItem(0, text);
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete ui->VireloMediathequePushlwSuggestions->takeItem(ui->VireloMediathequePushlwSuggestions->row(item));
}

void VireloMediathequePushV1::addKeyword(const QString &text)
{
    if (!findExact(ui->VireloMediathequePushlwMotsCles, text))
        ui->VireloMediathequePushlwMotsCles->insertItem(0, text);
    // The input is emptied even when the keyword was already in the list.
    ui->VireloMediathequePushleMotCleManuel->clear();
}

void VireloMediathequePushV1::on_VireloMediathequePushbtnAjoutMotCle_clicked()
{
    // Typed text wins over a selected suggestion, which is used only when the field is empty.
    if (!ui->VireloMediathequePushleMotCleManuel->text().isEmpty()) {
        addKeyword(ui->VireloMediathequePushleMotCleManuel->text());
        return;
    }
    const QList<QListWidgetItem *> selected = ui->VireloMediathequePushlwSuggestions->selectedItems();
    // Going through the double-click slot also applies the duplicate test and takes the suggestion
    // out of its list.
    if (!selected.isEmpty())
        on_VireloMediathequePushlwSuggestions_itemDoubleClicked(selected.first());
}

void VireloMediathequePushV1::on_VireloMediathequePushbtnAjoutMotCle_2_clicked()
{
    addKeyword(ui->VireloMediathequePushleMotCleManuel->text());
}

void VireloMediathequePushV1::on_VireloMediathequePushleMotCleManuel_returnPressed()
{
    // Trimming makes "algebra" followed by a space the same entry as "algebra".
    addKeyword(ui->VireloMediathequePushleMotCleManuel->text().trimmed());
}

void VireloMediathequePushV1::slotDeleteItemKeywords()
{
    // The current item is null for an empty list, in which case there is nothing to delete.
    QListWidgetItem *current = ui->VireloMediathequePushlwMotsCles->currentItem();
    if (current)
        delete ui->VireloMediathequePushlwMotsCles->takeItem(ui->VireloMediathequePushlwMotsCles->row(current));
}

void VireloMediathequePushV1::on_VireloMediathequePushlwMotsCles_customContextMenuRequested(QPoint pos)
{
    QListWidget *list = ui->VireloMediathequePushlwMotsCles;
    QListWidgetItem *item = list->itemAt(pos);
    if (!item)
        return;
    // The menu's action deletes the current item, so the item under the pointer has to become
    // current first; otherwise another keyword could be removed.
    list->setCurrentItem(item);
    // A scrolling view gives this position in the coordinates of its viewport, so the viewport
    // does the conversion to the screen.
    m_keywordMenu->popup(list->viewport()->mapToGlobal(pos));
}

// ---------------------------------------------------------------- vocabulary lists

void VireloMediathequePushV1::on_cbLOM1_10_currentIndexChanged(QString label) { m_binding->addVocabularyValue(ui->lwLOM1_10, label); }
// These slots also run when code moves the combo, which is why emptying the form clears the lists
// after resetting the combos.
void VireloMediathequePushV1::on_cbLOM5_2_currentIndexChanged(QString label) { m_binding->addVocabularyValue(ui->lwLOM5_2, label); }
void VireloMediathequePushV1::on_cbLOM5_6_currentIndexChanged(QString label) { m_binding->addVocabularyValue(ui->lwLOM5_6, label); }
void VireloMediathequePushV1::on_cbLOM5_12_currentIndexChanged(QString label) { m_binding->addVocabularyValue(ui->lwLOM5_12, label); }
void VireloMediathequePushV1::on_cbLOM5_14_currentIndexChanged(QString label) { m_binding->addVocabularyValue(ui->lwLOM5_14, label); }
void VireloMediathequePushV1::on_cbLOM5_15_currentIndexChanged(QString label) { m_binding->addVocabularyValue(ui->lwLOM5_15, label); }
void VireloMediathequePushV1::on_cbLOM5_16_currentIndexChanged(QString label) { m_binding->addVocabularyValue(ui->lwLOM5_16, label); }
// Deleting a QListWidgetItem also takes it out of its list, so no takeItem is needed; the item
// must not be used afterwards.
void VireloMediathequePushV1::on_lwLOM1_10_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_2_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_6_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_12_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_14_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_15_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_16_itemClicked(QListWidgetItem *item) { delete item; }

// ---------------------------------------------------------------- form from record

void VireloMediathequePushV1::slotUpdateInterfaceFromLom()
{
    // Emptying comes first, so that entries of the previous record do not mix with those of the
    // new one.
    slotVroMediathequePushClean();

    // The publishing teacher is the initiator of the publication.
    if (QSharedPointer<VireloLOMV1> moduleRecord = m_file->vroFileGetLOM()) {
        // Without a shared identity the contribution is added with an empty card.
        vCard me;
        if (VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared())
                me = identity->vroGetVCard();
        // It goes into the module's record before the form is filled, so the form shows it
        // whenever m_lom is that same record.
        moduleRecord->vroLOMaddLifeCycleContribution(QStringLiteral("initiator"), me, QDate::currentDate());
    }

    m_binding->formFromRecord(m_lom.data());
}


// ---------------------------------------------------------------- contributions

void VireloMediathequePushV1::on_btnPlus2_3_clicked()
{
    m_binding->addContribution(m_lom.data());
}

void VireloMediathequePushV1::on_lwScoLOMFR2_3_itemClicked(QListWidgetItem *item)
{
    m_binding->contributionClicked(m_lom.data(), item);
}


// ---------------------------------------------------------------- record from form

void VireloMediathequePushV1::slotUpdateLomFromInterface()
{
    // The classification entries do not depend on this call: they are passed on when their page is
    // left.
    m_binding->recordFromForm(m_lom.data());
}


// ---------------------------------------------------------------- classification tree

void VireloMediathequePushV1::examineChildElements(QDomElement element, QTreeWidgetItem *parent, bool nested)
{
    m_classification->examineChildElements(element, parent, nested);
}

void VireloMediathequePushV1::examineChildElementsBis(QDomElement element, QTreeWidgetItem *parent)
{
    m_classification->examineChildElementsBis(element, parent);
}

void VireloMediathequePushV1::on_twLOM9_1_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    m_classification->termDoubleClicked(item);
}

void VireloMediathequePushV1::on_lwLOM9_1selection_itemClicked(QListWidgetItem *item)
{
    m_classification->entryClicked(item);
}

void VireloMediathequePushV1::writeClassificationsToRecord()
{
    // The label shown in the language combo at the moment of leaving the page decides the language
    // in which the entries are written.
    m_classification->writeToRecord(m_lom.data(), ui->cbLOMLang->currentText());
}

void VireloMediathequePushV1::readClassificationsFromRecord()
{
    m_classification->readFromRecord(m_lom.data());
}

// ---------------------------------------------------------------- publishing

void VireloMediathequePushV1::logLine(const QString &line)
{
    ui->teVireloMediathequePushLog->appendPlainText(line);
}

void VireloMediathequePushV1::setWaiting(bool waiting)
{
    // Qt stacks override cursors, so each one set needs exactly one restore. This test keeps the
    // pair balanced: a second call with false, as when identifierAnswered goes on to
    // publicationStopped, does nothing.
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The common way out of a publication that does not go through. It can be called before anything
// was sent, since setWaiting ignores a state already reached, and it enables both the button and
// the navigation for another try.
void VireloMediathequePushV1::publicationStopped()
{
    setWaiting(false);
    m_publisher->stopProgress();
    ui->btnVireloMediathequePushUpload->setEnabled(true);
    ui->frmVireloMediathequePushPrecedentSuivant->setEnabled(true);
}

QString VireloMediathequePushV1::frenchTitle() const
{
    return m_lom->vroLOMgetGeneralTitle(QStringLiteral("fre"));
}

void VireloMediathequePushV1::on_btnVireloMediathequePushUpload_clicked()
{
    // The navigation stays off until an answer arrives or the publication stops, so that no page
    // change alters the record in the meantime.
    ui->frmVireloMediathequePushPrecedentSuivant->setEnabled(false);
    ui->teVireloMediathequePushLog->clear();

    // Only a module saved to the disk can be packed again and sent.
    if (m_lomUpdateUri.isEmpty() && (m_file->fileName.isEmpty() || !QFileInfo(m_file->fileName).isFile())) {
        auto *box = new VireloMessageBoxV1(tr("Module non enregistré"),
                                           tr("Enregistrez d'abord votre module sur le disque, puis publiez-le."),
                                           true, window());
        box->show();
        publicationStopped();
        return;
    }

    // The form is written into the record before the route is chosen, because each of the three
    // routes sends or packs what the record holds.
    if (m_publisher->service() == vroMediatheque)
        slotUpdateLomFromInterface();
    // The record update is tested first: with both identifiers set, only the record goes out. With
    // neither set, a new identifier is requested and the upload continues in identifierAnswered.
    if (!m_lomUpdateUri.isEmpty()) {
        vroUpdateFileLOM();
    } else if (m_presetUri.isEmpty()) {
        logLine(tr("1. On demande une URI a ") + m_publisher->serviceHost());
        m_publisher->requestNewIdentifier();
        setWaiting(true);
    } else {
        vroUploadFile(m_presetUri);
    }
    // This lets the log line and the cursor appear at once. Pending events, answers included, may
    // also be handled inside this call, so nothing after it should rely on the earlier state.
    QCoreApplication::processEvents();
}

void VireloMediathequePushV1::rpcGetNewURI(QVariant &reply, QNetworkReply *)
{
    // The raw reply passes through the same identifier check as the publisher's own before it
    // reaches the common path.
    identifierAnswered(VireloMediathequePublisherV1::identifierFromReply(reply));
}

void VireloMediathequePushV1::identifierAnswered(const QString &identifier)
{
    switch (m_publisher->service()) {
    case vroData:
        logLine(tr("2. Réponse de data à la demande d'URI"));
        break;
    case vroFichiers:
        logLine(tr("2. Réponse du service fichiers à la demande d'URI"));
        break;
    case vroMediatheque:
        logLine(tr("2. Réponse de la médiathèque à la demande d'URI"));
        break;
    }
    // The wait for the identifier ends here; vroUploadFile starts a new one once the package is on
    // its way.
    setWaiting(false);
    // The publisher gives no identifier for an answer that is none (a path, a text of a
    // million digits): that would go into the module's metadata and its address.
    if (identifier.isEmpty()) {
        logLine(tr("Le serveur n'a pas attribué d'identifiant : la publication est abandonnée."));
        publicationStopped();
        return;
    }
    // The address ends with the identifier, a hyphen and the normalised title in small letters:
    // identifier 1234 and title "Volcans" give "1234-" followed by the normalised form of
    // "volcans".
    const QString address = QStringLiteral("http://") + m_publisher->serviceHost() + QStringLiteral("/URI/") + identifier
        + QLatin1Char('-') + VireloProgramValuesV1::normalizeFileName(frenchTitle().toLower());
    m_file->uri = address;
    // m_lom is switched to the module's own record before the identifier is written, so that the
    // address lands in the record that belongs to the file about to be exported.
    if (QSharedPointer<VireloSCOLOMFrV1> record = qSharedPointerDynamicCast<VireloSCOLOMFrV1>(m_file->vroFileGetLOM()))
        m_lom = record;
    m_lom->vroLOMsetGeneralIdentifierCatalog(QStringLiteral("URI"));
    m_lom->vroLOMsetGeneralIdentifierEntry(address);
    m_file->m_secondUri = address;
    logLine(tr("3. Affectation de l'URI suivante pour notre ressource: ") + address);
    // The bare identifier is passed on, not the full address, as it becomes part of the file name
    // sent.
    vroUploadFile(identifier);
}

// Completes the metadata, exports the module into a temporary folder, checks the result and sends
// it. Completing comes before the export so that the package can contain it. From the export until
// the name is restored, m_file stands for the temporary copy, so each way out in between has to
// put savedName back.
void VireloMediathequePushV1::vroUploadFile(QString identifier)
{
    if (m_publisher->service() == vroData) {
        // Only what stands before the first hyphen of the uri is kept, which removes the title: an
        // ending of "1234-volcans" becomes "1234".
        const QString id = m_file->uri.section(QLatin1Char('-'), 0, 0);
        for (const QString &path : m_file->vroFileGetFileList(false)) {
            const QFileInfo info(path);
            // The type is judged from the extension alone, and files other than JPEG images are
            // left untouched.
            if (vroMimeTypeForExtension(info.suffix()) == QLatin1String("image/jpeg"))
                VireloFileV1::vroFileWriteExif(info, m_file->m_artist, m_file->copyright, id);
        }
    } else {
        const QString application = QCoreApplication::applicationName();
        // The test keeps a module that is published again from collecting the application's name
        // several times.
        if (!m_lom->vroLOMgetGeneralKeywords(QStringLiteral("fre")).contains(application))
            m_lom->vroLOMaddGeneralKeyword(QStringLiteral("fre"), application);
    }
    // An initiator already named in the record is kept; the teacher is added only when nobody
    // holds that role.
    if (!m_lom->vroLOMgetLifeCycleContributionRoles().contains(QStringLiteral("initiator"))) {
        vCard me;
        if (VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared())
                me = identity->vroGetVCard();
        m_lom->vroLOMaddLifeCycleContribution(QStringLiteral("initiator"), me, QDate::currentDate());
    }

    // The package goes to a private folder of its own, never to a guessable shared path.
    const QString shownName = QFileInfo(m_file->fileName).fileName();
    // Replacing the previous folder object also deletes its directory with the package of the last
    // publication. The new one must live on in the member, since the export writes into it.
    m_packageFolder.reset(new QTemporaryDir());
    if (!m_packageFolder->isValid() || shownName.isEmpty()) {
        auto *box = new VireloMessageBoxV1(tr("Erreur de fichier"), tr("Le fichier à publier n'a pas pu être préparé."),
                                           true, window());
        box->show();
        publicationStopped();
        return;
    }
    const QString target = m_packageFolder->filePath(shownName);
    // The module keeps pointing at the teacher's own file: the private copy is only what is
    // sent, and it goes with the next publication.
    const QString savedName = m_file->fileName;
    // After the export the package's path is read from m_file->fileName, not from target, which is
    // why the teacher's file name was saved beforehand.
    m_file->vroFileExport(target, m_file->vroFileGetFileList(true), m_file->vroFileGetDirectory().absolutePath(),
                          m_publisher->serviceExtension(), true);
    const QFileInfo written(m_file->fileName);
    // A package that was not written counts as 0 bytes and is refused by the same test as a
    // truncated one: 999 bytes stop the publication, 1000 go through.
    const qint64 size = written.exists() ? written.size() : 0;
    if (size <= 999) {
        QWidget *parent = QApplication::topLevelWidgets().isEmpty() ? nullptr : QApplication::topLevelWidgets().last();
        auto *box = new VireloMessageBoxV1(tr("Erreur de fichier"),
                                           tr("Le fichier semble incomplet (taille totale de %1 octets)").arg(size),
                                           true, parent);
        box->show();
        // This way out also needs the teacher's file name back, or the next attempt would start
        // from the temporary copy.
        m_file->vroFileSetFileName(savedName);
        publicationStopped();
        return;
    }
    if (m_presetUri.isEmpty()) {
        logLine(tr("4. Sauvegarde du fichier .%1 avec cette URI dans la partie LOM.").arg(m_publisher->serviceExtension()));
    } else {
        logLine(tr("Sauvegarde du fichier avant upload."));
    }
    logLine(tr("Upload du fichier en cours ..."));

    const QStringList descriptions = m_lom->vroLOMgetGeneralDescription(QStringLiteral("fre"));
    VireloMediathequeUploadV1 upload;
    upload.title = frenchTitle().trimmed();
    upload.description = descriptions.isEmpty() ? QString() : descriptions.first();
    upload.documentType = m_file->m_documentType;
    upload.keywords = m_lom->vroLOMgetGeneralKeywords(QStringLiteral("fre")).join(QLatin1Char(','));
    // Left empty for a new resource, even though an identifier was just obtained: the publisher
    // chooses between creating and replacing by this field.
    upload.presetUri = m_presetUri;

    QString fileName;
    if (m_presetUri.isEmpty()) {
        // A new resource's name carries its identifier: "Volcans.vro" with 1234 gives
        // "volcans-1234.vro" if normalising leaves "volcans" unchanged. A file called just ".vro"
        // has an empty base name, so the suggested name is tried next, then the French title.
        QString base = written.completeBaseName().toLower().trimmed();
        if (base.isEmpty())
            base = m_file->m_suggestedName;
        if (base.isEmpty())
            base = frenchTitle();
        fileName = VireloProgramValuesV1::normalizeFileName(base) + QLatin1Char('-') + identifier + QLatin1Char('.')
            + written.suffix();
    } else {
        // A replaced resource keeps the module's own normalised name, with no identifier added and
        // no lowering of the case here.
        fileName = VireloProgramValuesV1::normalizeFileName(written.completeBaseName()) + QLatin1Char('.') + written.suffix();
    }
    upload.fileName = fileName;
    upload.mimeType = m_mimeType;
    // The checksum is taken from m_file->fileName, so it must come before the name is restored;
    // afterwards it would describe the teacher's file and not the package sent.
    upload.md5 = VireloFileV1::vroFileGetMD5(m_file->fileName);
    upload.contentBase64 = m_file->vroFileGetContentBase64();
    m_file->vroFileSetFileName(savedName);

    beginSending();
    m_publisher->sendUpload(upload);
    afterSending();
}

void VireloMediathequePushV1::beginSending()
{
    // This prevents a second sending while one is under way. publicationStopped enables the button
    // again, as do vroSetFile and vroSetLOMUpdateURI.
    ui->btnVireloMediathequePushUpload->setEnabled(false);
}

// Called after the request has been handed over, since the events processed here may already
// include its answer.
void VireloMediathequePushV1::afterSending()
{
    setWaiting(true);
    QCoreApplication::processEvents();
}

void VireloMediathequePushV1::rpcSetFile(QVariant &reply, QNetworkReply *)
{
    publicationAnswered(VireloMediathequePublisherV1::answerFromReply(reply));
}

// Common end of uploads, record updates and moderation decisions, whether the service accepted or
// refused. The upload button stays disabled here, unlike after a failed call.
void VireloMediathequePushV1::publicationAnswered(const VireloMediathequeAnswerV1 &answer)
{
    setWaiting(false);
    m_publisher->stopProgress();
    logLine(tr("5. Réponse du serveur à la demande d'upload"));
    logLine(answer.status);
    logLine(answer.sendOk);
    logLine(answer.message);
    // The result goes out first, as 1, -1 or 0, and only then the signal that gives the navigation
    // back.
    emit signalMediathequePushFileUploaded(answer.code);
    emit signalMediathequePushFileOver(true);
}

// Serves the identifier request as well as the sendings. It emits neither of the publication
// signals, so listeners learn nothing of a failed call from them; the log shows a fixed sentence
// in place of the message received.
void VireloMediathequePushV1::rpcFault(int code, const QString &)
{
    setWaiting(false);
    m_publisher->stopProgress();
    // Only a transport failure leads to a new login, which prepares the session for another try;
    // the publication itself is not repeated.
    if (code == XmlRpcFault::TransportFailure && m_manager)
        m_manager->vroSSOLogin();
    logLine(tr("La publication a échoué : le serveur n'a pas pu être joint ou a refusé la demande."));
    publicationStopped();
}

void VireloMediathequePushV1::vroUpdateFileLOM()
{
    logLine(tr("Upload du fichier LOM en cours ..."));
    beginSending();
    // The document type is read here from a property of the record, not from m_file as for a
    // package. A record without that property sends an empty text.
    m_publisher->sendRecordUpdate(m_lom->property("document_type").toString(), m_lomUpdateUri, m_lom->vroLOMexportAsXML());
    afterSending();
}

void VireloMediathequePushV1::vroModerationAccept(QString uri)
{
    // The teacher who accepts is recorded as terminator unless the record already names one. This
    // precedes the export below, so that the XML sent contains the contribution.
    if (!m_lom->vroLOMgetLifeCycleContributionRoles().contains(QStringLiteral("terminator"))) {
        vCard me;
        if (VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared())
                me = identity->vroGetVCard();
        m_lom->vroLOMaddLifeCycleContribution(QStringLiteral("terminator"), me, QDate::currentDate());
    }
    beginSending();
    m_publisher->sendModerationAccept(uri, m_lom->vroLOMexportAsXML());
    afterSending();
}

void VireloMediathequePushV1::vroModerationDeny(QString uri, QString motif)
{
    beginSending();
    // A refusal sends only the identifier and the reason; the record is neither changed nor sent.
    // The answer ends in publicationAnswered like the others.
    m_publisher->sendModerationDeny(uri, motif);
    afterSending();
}
