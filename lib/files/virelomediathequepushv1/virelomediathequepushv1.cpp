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
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "xmlrpcv1/xmlrpcfault.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace {

const QString deleteIcon = QStringLiteral(":/virelomediathequepushv1/VireloMediathequeSupprimer");
const QString readOnlyIcon = QStringLiteral(":/virelomediathequepushv1/VireloMediathequeLectureSeule");
const QString classificationPage = QStringLiteral("widgetVireloMediathequePushPageLOM9");

const QString contentProvider = QStringLiteral("content provider");

// Contribution rows: deletable flag, vCard 2.1 text, role as made, date, and the card itself
// (the text form folds multi-line values, the card is written back as it was).
enum ContributionRole {
    RowDeletable = Qt::UserRole,
    RowCardText = Qt::UserRole + 1,
    RowRole = Qt::UserRole + 2,
    RowDate = Qt::UserRole + 3,
    RowCard = Qt::UserRole + 4,
    // The order rows were read or added in: the list shows them sorted, the record keeps
    // its own order.
    RowOrder = Qt::UserRole + 5
};

QString afterLastSemicolon(const QString &text)
{
    const int at = text.lastIndexOf(QLatin1Char(';'));
    return at < 0 ? text : text.mid(at + 1);
}

QListWidgetItem *findExact(QListWidget *list, const QString &text)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            return list->item(row);
    return nullptr;
}

// Replaces one of the record's value lists with the texts of a form list, in the list's order.
template <typename Clear, typename Add>
void storeTexts(VireloSCOLOMFrV1 *record, Clear clear, Add add, const QListWidget *list)
{
    (record->*clear)();
    for (int row = 0; row < list->count(); ++row)
        (record->*add)(list->item(row)->text());
}

} // namespace

// ---------------------------------------------------------------- construction

VireloMediathequePushV1::VireloMediathequePushV1(QWidget *parent, QString source)
    : QWidget(parent)
    , ui(new Ui_VireloMediathequePushV1)
{
    ui->setupUi(this);
    // The pages are switched (and the form emptied) while the wizard is still being built.
    m_classification = new VireloMediathequeClassificationV1(ui->twLOM9_1, ui->lwLOM9_1selection, this);
    m_mimeType = QStringLiteral("application/virelo");
    m_lastPage = nullptr;

    m_lom = QSharedPointer<VireloSCOLOMFrV1>(new VireloSCOLOMFrV1(), &QObject::deleteLater);
    m_file = QSharedPointer<VireloFileV1>(new VireloFileV1(this), &QObject::deleteLater);
    m_file->setObjectName(QStringLiteral("depuis virelomediathequepush"));
    m_manager = VireloNetworkAccessManagerV1::vroShared();

    m_publisher = new VireloMediathequePublisherV1(this);
    connect(m_publisher, &VireloMediathequePublisherV1::identifierAnswered, this,
            &VireloMediathequePushV1::identifierAnswered);
    connect(m_publisher, &VireloMediathequePublisherV1::answered, this, &VireloMediathequePushV1::publicationAnswered);
    connect(m_publisher, &VireloMediathequePublisherV1::failed, this, &VireloMediathequePushV1::rpcFault);
    vroSetServiceDistantByName(source);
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
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &VireloMediathequePushV1::slotDeleteItemKeywords,
            Qt::UniqueConnection);

    m_classification->build();

    m_lastPage = ui->widgetVireloMediathequePushPage1;
    connect(this, &VireloMediathequePushV1::signalMediathequePushFileOver, ui->frmVireloMediathequePushPrecedentSuivant,
            &QWidget::setEnabled, Qt::UniqueConnection);
}

VireloMediathequePushV1::~VireloMediathequePushV1()
{
    setWaiting(false);
    delete ui;
}

// ---------------------------------------------------------------- service and module

enumMediathequeOrData VireloMediathequePushV1::vroGetServiceDistant() const
{
    return m_publisher->service();
}

void VireloMediathequePushV1::vroSetServiceDistant(enumMediathequeOrData service)
{
    m_publisher->setService(service);
    if (service == vroData) {
        ui->stackedWidgetVireloMediathequePush->setCurrentWidget(ui->widgetVireloMediathequePushPage3);
        ui->frmVireloMediathequePushPrecedentSuivant->hide();
    } else {
        ui->stackedWidgetVireloMediathequePush->setCurrentWidget(ui->widgetVireloMediathequePushPage1);
        gestionBtnSuivantPrecedent(0);
    }
}

void VireloMediathequePushV1::vroSetServiceDistantByName(QString name)
{
    vroSetServiceDistant(vroMediathequeOrDataFromSource(name));
}

void VireloMediathequePushV1::vroSetFile(QSharedPointer<VireloFileV1> file)
{
    if (!file)
        return;
    m_file = file;
    QSharedPointer<VireloSCOLOMFrV1> record = qSharedPointerDynamicCast<VireloSCOLOMFrV1>(m_file->vroFileGetLOM());
    if (record)
        m_lom = record;
    slotUpdateInterfaceFromLom();
    ui->teVireloMediathequePushLog->clear();
    ui->btnVireloMediathequePushUpload->setEnabled(true);
}

void VireloMediathequePushV1::vroSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom)
{
    if (!lom)
        return;
    m_lom = lom;
    slotUpdateInterfaceFromLom();
}

void VireloMediathequePushV1::vroSetURI(QString uri)
{
    m_presetUri = uri;
}

void VireloMediathequePushV1::vroSetLOMUpdateURI(QString uri)
{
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
    const int target = stack->currentIndex() + delta;
    if (target < 0 || target > stack->count() - 1)
        return;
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

void VireloMediathequePushV1::on_stackedWidgetVireloMediathequePush_currentChanged(int index)
{
    QWidget *shown = ui->stackedWidgetVireloMediathequePush->widget(index);
    if (m_lastPage && m_lastPage->objectName() == classificationPage && !m_cleaning)
        writeClassificationsToRecord();
    if (shown && shown->objectName() == classificationPage)
        readClassificationsFromRecord();
    m_lastPage = shown;
}

void VireloMediathequePushV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_manager && m_manager->vroGetSSOStatus() != 1)
        m_manager->vroSSOLogin();
    if (parentWidget())
        ui->btnVireloMediathequePushClose->hide();
}

void VireloMediathequePushV1::on_btnVireloMediathequePushClose_clicked()
{
    close();
}

void VireloMediathequePushV1::on_btnVireloMediathequePushQuit_clicked()
{
    emit signalMediathequePushCloseOrHide();
}

void VireloMediathequePushV1::on_cbLOMLang_currentIndexChanged(QString label)
{
    m_currentLanguage = label;
}

// ---------------------------------------------------------------- emptying

void VireloMediathequePushV1::slotVroMediathequePushClean()
{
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
    for (const auto &vocabulary : vocabularies) {
        vocabulary.first->setCurrentIndex(0);
        vocabulary.second->clear();
    }
    ui->cbLOM6Licence->setCurrentIndex(0);
    m_classification->clearSelection();
    ui->teVireloMediathequePushLog->clear();
    // The data service's wizard has no navigation: it stays on its upload page.
    m_cleaning = true;
    if (m_publisher->service() == vroData)
        ui->stackedWidgetVireloMediathequePush->setCurrentWidget(ui->widgetVireloMediathequePushPage3);
    else
        ui->stackedWidgetVireloMediathequePush->setCurrentIndex(0);
    m_cleaning = false;
}

// ---------------------------------------------------------------- keywords

void VireloMediathequePushV1::slotKeywordsDownloaded()
{
    ui->VireloMediathequePushlwSuggestions->clear();
    const QStringList terms = ui->VireloMediathequePushleMotCle->vroGetKeywordsDownloaded();
    for (const QString &term : terms)
        ui->VireloMediathequePushlwSuggestions->insertItem(0, term);
}

void VireloMediathequePushV1::on_VireloMediathequePushlwSuggestions_itemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString text = item->text();
    if (findExact(ui->VireloMediathequePushlwMotsCles, text))
        return;
    ui->VireloMediathequePushlwMotsCles->insertItem(0, text);
    delete ui->VireloMediathequePushlwSuggestions->takeItem(ui->VireloMediathequePushlwSuggestions->row(item));
}

void VireloMediathequePushV1::addKeyword(const QString &text)
{
    if (!findExact(ui->VireloMediathequePushlwMotsCles, text))
        ui->VireloMediathequePushlwMotsCles->insertItem(0, text);
    ui->VireloMediathequePushleMotCleManuel->clear();
}

void VireloMediathequePushV1::on_VireloMediathequePushbtnAjoutMotCle_clicked()
{
    if (!ui->VireloMediathequePushleMotCleManuel->text().isEmpty()) {
        addKeyword(ui->VireloMediathequePushleMotCleManuel->text());
        return;
    }
    const QList<QListWidgetItem *> selected = ui->VireloMediathequePushlwSuggestions->selectedItems();
    if (!selected.isEmpty())
        on_VireloMediathequePushlwSuggestions_itemDoubleClicked(selected.first());
}

void VireloMediathequePushV1::on_VireloMediathequePushbtnAjoutMotCle_2_clicked()
{
    addKeyword(ui->VireloMediathequePushleMotCleManuel->text());
}

void VireloMediathequePushV1::on_VireloMediathequePushleMotCleManuel_returnPressed()
{
    addKeyword(ui->VireloMediathequePushleMotCleManuel->text().trimmed());
}

void VireloMediathequePushV1::slotDeleteItemKeywords()
{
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
    list->setCurrentItem(item);
    m_keywordMenu->popup(list->viewport()->mapToGlobal(pos));
}

// ---------------------------------------------------------------- vocabulary lists

void VireloMediathequePushV1::addVocabularyValue(QListWidget *list, const QString &label)
{
    if (!findExact(list, label))
        list->addItem(new QListWidgetItem(QIcon(deleteIcon), label));
}

void VireloMediathequePushV1::on_cbLOM1_10_currentIndexChanged(QString label) { addVocabularyValue(ui->lwLOM1_10, label); }
void VireloMediathequePushV1::on_cbLOM5_2_currentIndexChanged(QString label) { addVocabularyValue(ui->lwLOM5_2, label); }
void VireloMediathequePushV1::on_cbLOM5_6_currentIndexChanged(QString label) { addVocabularyValue(ui->lwLOM5_6, label); }
void VireloMediathequePushV1::on_cbLOM5_12_currentIndexChanged(QString label) { addVocabularyValue(ui->lwLOM5_12, label); }
void VireloMediathequePushV1::on_cbLOM5_14_currentIndexChanged(QString label) { addVocabularyValue(ui->lwLOM5_14, label); }
void VireloMediathequePushV1::on_cbLOM5_15_currentIndexChanged(QString label) { addVocabularyValue(ui->lwLOM5_15, label); }
void VireloMediathequePushV1::on_cbLOM5_16_currentIndexChanged(QString label) { addVocabularyValue(ui->lwLOM5_16, label); }
void VireloMediathequePushV1::on_lwLOM1_10_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_2_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_6_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_12_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_14_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_15_itemClicked(QListWidgetItem *item) { delete item; }
void VireloMediathequePushV1::on_lwLOM5_16_itemClicked(QListWidgetItem *item) { delete item; }

// One combo box and its value list filled from the record: the combo offers the labels of
// its vocabularies, the list shows the stored values by label, or the defaults when the
// record holds none.
void VireloMediathequePushV1::fillVocabulary(int pair)
{
    VireloSCOLOMFrV1 *r = m_lom.data();
    QComboBox *combo = nullptr;
    QList<QMap<QString, QString>> offered;
    QList<QMap<QString, QString>> lookup;
    QStringList stored;
    QList<QPair<QMap<QString, QString>, QString>> defaults;
    void (VireloMediathequePushV1::*changed)(QString) = nullptr;
    switch (pair) {
    case 0:
        combo = ui->cbLOM1_10;
        offered << r->vroSCOLOMFrgetGeneralResourceTypeVocabulary();
        stored = r->vroSCOLOMFrgetGeneralResourceTypes();
        defaults << qMakePair(r->vroSCOLOMFrgetGeneralResourceTypeVocabulary(), QStringLiteral("collection de données"));
        changed = &VireloMediathequePushV1::on_cbLOM1_10_currentIndexChanged;
        break;
    case 1:
        combo = ui->cbLOM5_2;
        offered << r->vroSCOLOMFrgetLearningResourceTypeVocabulary() << r->vroLOMFrgetLearningResourceTypeVocabulary()
                << r->vroLOMgetLearningResourceTypeVocabulary();
        lookup << r->vroLOMgetLearningResourceTypeVocabulary() << r->vroLOMFrgetLearningResourceTypeVocabulary()
               << r->vroSCOLOMFrgetLearningResourceTypeVocabulary();
        stored = r->vroLOMgetEducationalLearningResourceTypes();
        defaults << qMakePair(r->vroLOMgetLearningResourceTypeVocabulary(), QStringLiteral("exercise"));
        changed = &VireloMediathequePushV1::on_cbLOM5_2_currentIndexChanged;
        break;
    case 2:
        combo = ui->cbLOM5_6;
        offered << r->vroLOMFrgetContextVocabulary() << r->vroLOMgetContextVocabulary();
        lookup << r->vroLOMgetContextVocabulary() << r->vroLOMFrgetContextVocabulary();
        stored = r->vroLOMgetEducationalContexts();
        defaults << qMakePair(r->vroLOMgetContextVocabulary(), QStringLiteral("school"))
                 << qMakePair(r->vroLOMFrgetContextVocabulary(), QStringLiteral("enseignement primaire"));
        changed = &VireloMediathequePushV1::on_cbLOM5_6_currentIndexChanged;
        break;
    case 3:
        combo = ui->cbLOM5_12;
        offered << r->vroSCOLOMFrgetActivityVocabulary() << r->vroLOMFrgetActivityVocabulary();
        lookup = offered;
        stored = r->vroLOMFrgetEducationalActivities();
        changed = &VireloMediathequePushV1::on_cbLOM5_12_currentIndexChanged;
        break;
    case 4:
        combo = ui->cbLOM5_14;
        offered << r->vroSCOLOMFrgetPlaceVocabulary();
        lookup = offered;
        stored = r->vroSCOLOMFrgetEducationalPlaces();
        for (const char *place : { "en salle de classe", "en salle informatique", "en salle multimédia" })
            defaults << qMakePair(r->vroSCOLOMFrgetPlaceVocabulary(), QString::fromUtf8(place));
        changed = &VireloMediathequePushV1::on_cbLOM5_14_currentIndexChanged;
        break;
    case 5:
        combo = ui->cbLOM5_15;
        offered << r->vroSCOLOMFrgetEducationalMethodVocabulary();
        lookup = offered;
        stored = r->vroSCOLOMFrgetEducationalMethods();
        changed = &VireloMediathequePushV1::on_cbLOM5_15_currentIndexChanged;
        break;
    default:
        combo = ui->cbLOM5_16;
        offered << r->vroSCOLOMFrgetToolVocabulary();
        lookup = offered;
        stored = r->vroSCOLOMFrgetEducationalTools();
        for (const char *tool : { "ordinateur", "tablette informatique", "vidéoprojecteur" })
            defaults << qMakePair(r->vroSCOLOMFrgetToolVocabulary(), QString::fromUtf8(tool));
        changed = &VireloMediathequePushV1::on_cbLOM5_16_currentIndexChanged;
        break;
    }

    combo->blockSignals(true);
    combo->clear();
    for (const QMap<QString, QString> &vocabulary : qAsConst(offered))
        combo->addItems(vocabulary.values());
    if (!stored.isEmpty()) {
        QString last;
        for (const QString &value : qAsConst(stored)) {
            QString text = afterLastSemicolon(value);
            for (const QMap<QString, QString> &vocabulary : qAsConst(lookup)) {
                if (vocabulary.contains(text)) {
                    text = vocabulary.value(text);
                    break;
                }
            }
            (this->*changed)(text);
            last = text;
        }
        if (pair != 0 || !last.isEmpty())
            combo->setCurrentIndex(combo->findText(last, Qt::MatchExactly | Qt::MatchCaseSensitive));
        combo->blockSignals(false);
        return;
    }
    combo->blockSignals(false);
    for (const auto &fallback : qAsConst(defaults))
        combo->setCurrentIndex(combo->findText(fallback.first.value(fallback.second), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// ---------------------------------------------------------------- form from record

void VireloMediathequePushV1::slotUpdateInterfaceFromLom()
{
    slotVroMediathequePushClean();
    VireloSCOLOMFrV1 *r = m_lom.data();

    // The publishing teacher is the initiator of the publication.
    if (QSharedPointer<VireloLOMV1> moduleRecord = m_file->vroFileGetLOM()) {
        vCard me;
        if (VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared())
                me = identity->vroGetVCard();
        moduleRecord->vroLOMaddLifeCycleContribution(QStringLiteral("initiator"), me, QDate::currentDate());
    }

    m_currentLanguage.clear();
    m_currentLanguage = r->vroLOMgetGeneralLanguages().value(0);

    const QMap<QString, QString> languages = r->vroLOMgetLanguageVocabulary();
    ui->cbLOMLang->blockSignals(true);
    ui->cbLOMLang->clear();
    ui->cbLOMLang->addItems(languages.values());
    ui->cbLOMLang->setCurrentIndex(languages.contains(m_currentLanguage)
                                       ? ui->cbLOMLang->findText(languages.value(m_currentLanguage),
                                                                 Qt::MatchExactly | Qt::MatchCaseSensitive)
                                       : -1);
    ui->cbLOMLang->blockSignals(false);

    ui->leLOMFR1_2->setText(r->vroLOMgetGeneralTitle(m_currentLanguage));

    // The record answers a language without descriptions or keywords with one empty text.
    const QString code = languages.contains(m_currentLanguage) ? m_currentLanguage : languages.key(m_currentLanguage);
    const QStringList descriptions = r->vroLOMgetGeneralDescriptionLanguages().contains(code)
        ? r->vroLOMgetGeneralDescription(code) : QStringList();
    if (descriptions.isEmpty())
        ui->teSCOLOMFR1_4->setPlainText(tr("Écrivez ici une description rapide de la ressource ..."));
    else if (descriptions.first().trimmed().isEmpty())
        ui->teSCOLOMFR1_4->setPlainText(tr("Écrivez ici le titre de la ressource"));
    else
        ui->teSCOLOMFR1_4->setPlainText(descriptions.first().trimmed());
    m_shownDescription = ui->teSCOLOMFR1_4->toPlainText();

    ui->VireloMediathequePushlwMotsCles->blockSignals(true);
    ui->VireloMediathequePushlwMotsCles->clear();
    if (r->vroLOMgetGeneralKeywordLanguages().contains(code))
        for (const QString &keyword : r->vroLOMgetGeneralKeywords(code))
            ui->VireloMediathequePushlwMotsCles->insertItem(0, keyword);
    ui->VireloMediathequePushlwMotsCles->blockSignals(false);

    fillVocabulary(0);

    ui->cbRole->clear();
    ui->cbRole->addItems(r->vroLOMFrgetContributeRoleVocabulary().values());
    ui->cbRole->addItems(r->vroLOMgetContributeRoleVocabulary().values());

    const QMap<QString, QString> lomfrRoles = r->vroLOMFrgetContributeRoleVocabulary();
    const QMap<QString, QString> lomRoles = r->vroLOMgetContributeRoleVocabulary();
    for (const QString &role : r->vroLOMgetLifeCycleContributionRoles()) {
        const QString label = lomfrRoles.contains(role) ? lomfrRoles.value(role) : lomRoles.value(role);
        for (const QDate &date : r->vroLOMgetLifeCycleContributionDates(role)) {
            for (const vCard &card : r->vroLOMgetLifeCycleContributionEntities(role, date))
                addContributionRow(card.formattedName(), label, card, role, date, role != contentProvider);
        }
    }
    ui->deDate->setDate(QDate::currentDate());

    fillVocabulary(1);
    fillVocabulary(2);
    for (const QString &text : r->vroLOMgetEducationalDescription(m_currentLanguage))
        ui->teLOM5_10->setPlainText(text);
    m_shownEducationalDescription = ui->teLOM5_10->toPlainText();
    fillVocabulary(3);
    fillVocabulary(4);
    fillVocabulary(5);
    fillVocabulary(6);

    ui->cbLOM6Licence->blockSignals(true);
    const QString licence = r->vroLOMgetRightsDescription(m_currentLanguage);
    if (licence.isEmpty()) {
        ui->cbLOM6Licence->blockSignals(false);
        ui->cbLOM6Licence->setCurrentIndex(0);
    } else {
        ui->cbLOM6Licence->setCurrentIndex(ui->cbLOM6Licence->findText(licence, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ui->cbLOM6Licence->blockSignals(false);
    }
}

// ---------------------------------------------------------------- contributions

void VireloMediathequePushV1::on_btnPlus2_3_clicked()
{
    // The card stored is the one of the name shown: the found contributor of that name, or
    // a card made from the typed name. Without a name there is nothing to credit.
    const QString name = ui->cbEntite->currentText().trimmed();
    if (name.isEmpty())
        return;
    vCard card = ui->cbEntite->vroGetVCardByName(name);
    if (card.formattedName().isEmpty()) {
        card = vCard();
        card.addLine(vCardLine(QStringLiteral("FN"), name, QList<vCardLineParam>()));
    }
    const QString role = ui->cbRole->currentText();
    const QDate date = ui->deDate->date();
    addContributionRow(name, role, card, role, date, true);
    m_lom->vroLOMaddLifeCycleContribution(role, card, date);
}

void VireloMediathequePushV1::addContributionRow(const QString &name, const QString &roleLabel, const vCard &card,
                                                 const QString &role, const QDate &date, bool deletable)
{
    auto *row = new QListWidgetItem(QIcon(deletable ? deleteIcon : readOnlyIcon),
                                    QStringLiteral("%1 (%2)").arg(name, roleLabel));
    row->setData(RowDeletable, deletable);
    row->setData(RowCardText, card.toByteArray(0));
    row->setData(RowRole, role);
    row->setData(RowDate, date);
    row->setData(RowCard, QVariant::fromValue(card));
    row->setData(RowOrder, ++m_rowOrder);
    ui->lwScoLOMFR2_3->addItem(row);
}

void VireloMediathequePushV1::on_lwScoLOMFR2_3_itemClicked(QListWidgetItem *item)
{
    if (!item || !item->data(RowDeletable).toBool())
        return;
    const vCard card = item->data(RowCard).value<vCard>();
    m_lom->vroLOMremoveLifeCycleContribution(item->data(RowRole).toString(), card, item->data(RowDate).toDate());
    delete item;
}

// ---------------------------------------------------------------- record from form

void VireloMediathequePushV1::slotUpdateLomFromInterface()
{
    VireloSCOLOMFrV1 *r = m_lom.data();
    const QString lang = m_currentLanguage;

    r->vroLOMsetGeneralTitle(lang, ui->leLOMFR1_2->text().trimmed());
    // A description the teacher left as shown (a hint, or the first of several) stays as
    // the record holds it.
    const QString description = ui->teSCOLOMFR1_4->toPlainText();
    if (description != m_shownDescription)
        r->vroLOMsetGeneralDescription(lang, description);

    // Keywords of the other languages are not on the form: they stay.
    const QString code = r->vroLOMgetLanguageVocabulary().contains(lang)
        ? lang : r->vroLOMgetLanguageVocabulary().key(lang);
    // The list shows its keywords sorted: those the record held keep their stored order,
    // the new ones follow.
    QStringList chosen;
    for (int row = 0; row < ui->VireloMediathequePushlwMotsCles->count(); ++row)
        chosen << ui->VireloMediathequePushlwMotsCles->item(row)->text();
    QStringList keywords;
    QMap<QString, QStringList> otherKeywords;
    for (const QString &keywordLanguage : r->vroLOMgetGeneralKeywordLanguages()) {
        if (keywordLanguage != code)
            otherKeywords.insert(keywordLanguage, r->vroLOMgetGeneralKeywords(keywordLanguage));
        else
            for (const QString &keyword : r->vroLOMgetGeneralKeywords(keywordLanguage))
                if (chosen.contains(keyword))
                    keywords << keyword;
    }
    for (const QString &keyword : qAsConst(chosen))
        if (!keywords.contains(keyword))
            keywords << keyword;
    r->vroLOMclearGeneralKeywords();
    for (auto it = otherKeywords.constBegin(); it != otherKeywords.constEnd(); ++it)
        for (const QString &keyword : it.value())
            r->vroLOMaddGeneralKeyword(it.key(), keyword);
    for (const QString &keyword : qAsConst(keywords))
        r->vroLOMaddGeneralKeyword(lang, keyword);

    storeTexts(r, &VireloSCOLOMFrV1::vroSCOLOMFrclearGeneralResourceTypes, &VireloSCOLOMFrV1::vroSCOLOMFraddGeneralResourceType,
               ui->lwLOM1_10);

    r->vroLOMclearLifeCycleContributions();
    QList<const QListWidgetItem *> rows;
    for (int row = 0; row < ui->lwScoLOMFR2_3->count(); ++row)
        rows << ui->lwScoLOMFR2_3->item(row);
    std::stable_sort(rows.begin(), rows.end(), [](const QListWidgetItem *a, const QListWidgetItem *b) {
        return a->data(RowOrder).toULongLong() < b->data(RowOrder).toULongLong();
    });
    for (const QListWidgetItem *item : qAsConst(rows)) {
        r->vroLOMaddLifeCycleContribution(item->data(RowRole).toString(), item->data(RowCard).value<vCard>(),
                                          item->data(RowDate).toDate());
    }

    storeTexts(r, &VireloSCOLOMFrV1::vroLOMclearEducationalLearningResourceTypes,
               &VireloSCOLOMFrV1::vroLOMaddEducationalLearningResourceType, ui->lwLOM5_2);
    storeTexts(r, &VireloSCOLOMFrV1::vroLOMclearEducationalContexts, &VireloSCOLOMFrV1::vroLOMaddEducationalContext,
               ui->lwLOM5_6);

    // The educational description is written when the teacher changed it; the other
    // languages' descriptions stay.
    const QString use = ui->teLOM5_10->toPlainText();
    if (use != m_shownEducationalDescription) {
        QMap<QString, QStringList> others;
        for (const QString &descriptionLanguage : r->vroLOMgetEducationalDescriptionLanguages())
            if (descriptionLanguage != code)
                others.insert(descriptionLanguage, r->vroLOMgetEducationalDescription(descriptionLanguage));
        r->vroLOMclearEducationalDescription();
        for (auto it = others.constBegin(); it != others.constEnd(); ++it)
            for (const QString &text : it.value())
                r->vroLOMaddEducationalDescription(it.key(), text);
        r->vroLOMaddEducationalDescription(lang, use);
        m_shownEducationalDescription = use;
    }

    storeTexts(r, &VireloSCOLOMFrV1::vroLOMFrclearEducationalActivities, &VireloSCOLOMFrV1::vroLOMFraddEducationalActivity,
               ui->lwLOM5_12);
    storeTexts(r, &VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalPlaces, &VireloSCOLOMFrV1::vroSCOLOMFraddEducationalPlace,
               ui->lwLOM5_14);
    storeTexts(r, &VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalMethods, &VireloSCOLOMFrV1::vroSCOLOMFraddEducationalMethod,
               ui->lwLOM5_15);
    storeTexts(r, &VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalTools, &VireloSCOLOMFrV1::vroSCOLOMFraddEducationalTool,
               ui->lwLOM5_16);

    r->vroLOMsetRightsCost(QStringLiteral("no"));
    r->vroLOMsetRightsCopyrightAndOtherRestrictions(QStringLiteral("yes"));
    r->vroLOMsetRightsDescription(lang, ui->cbLOM6Licence->currentText());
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
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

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

    if (m_publisher->service() == vroMediatheque)
        slotUpdateLomFromInterface();
    if (!m_lomUpdateUri.isEmpty()) {
        vroUpdateFileLOM();
    } else if (m_presetUri.isEmpty()) {
        logLine(tr("1. On demande une URI a ") + m_publisher->serviceHost());
        m_publisher->requestNewIdentifier();
        setWaiting(true);
    } else {
        vroUploadFile(m_presetUri);
    }
    QCoreApplication::processEvents();
}

void VireloMediathequePushV1::rpcGetNewURI(QVariant &reply, QNetworkReply *)
{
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
    setWaiting(false);
    // The publisher gives no identifier for an answer that is none (a path, a text of a
    // million digits): that would go into the module's metadata and its address.
    if (identifier.isEmpty()) {
        logLine(tr("Le serveur n'a pas attribué d'identifiant : la publication est abandonnée."));
        publicationStopped();
        return;
    }
    const QString address = QStringLiteral("http://") + m_publisher->serviceHost() + QStringLiteral("/URI/") + identifier
        + QLatin1Char('-') + VireloProgramValuesV1::normalizeFileName(frenchTitle().toLower());
    m_file->uri = address;
    if (QSharedPointer<VireloSCOLOMFrV1> record = qSharedPointerDynamicCast<VireloSCOLOMFrV1>(m_file->vroFileGetLOM()))
        m_lom = record;
    m_lom->vroLOMsetGeneralIdentifierCatalog(QStringLiteral("URI"));
    m_lom->vroLOMsetGeneralIdentifierEntry(address);
    m_file->m_secondUri = address;
    logLine(tr("3. Affectation de l'URI suivante pour notre ressource: ") + address);
    vroUploadFile(identifier);
}

void VireloMediathequePushV1::vroUploadFile(QString identifier)
{
    if (m_publisher->service() == vroData) {
        const QString id = m_file->uri.section(QLatin1Char('-'), 0, 0);
        for (const QString &path : m_file->vroFileGetFileList(false)) {
            const QFileInfo info(path);
            if (vroMimeTypeForExtension(info.suffix()) == QLatin1String("image/jpeg"))
                VireloFileV1::vroFileWriteExif(info, m_file->m_artist, m_file->copyright, id);
        }
    } else {
        const QString application = QCoreApplication::applicationName();
        if (!m_lom->vroLOMgetGeneralKeywords(QStringLiteral("fre")).contains(application))
            m_lom->vroLOMaddGeneralKeyword(QStringLiteral("fre"), application);
    }
    if (!m_lom->vroLOMgetLifeCycleContributionRoles().contains(QStringLiteral("initiator"))) {
        vCard me;
        if (VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared())
                me = identity->vroGetVCard();
        m_lom->vroLOMaddLifeCycleContribution(QStringLiteral("initiator"), me, QDate::currentDate());
    }

    // The package goes to a private folder of its own, never to a guessable shared path.
    const QString shownName = QFileInfo(m_file->fileName).fileName();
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
    m_file->vroFileExport(target, m_file->vroFileGetFileList(true), m_file->vroFileGetDirectory().absolutePath(),
                          m_publisher->serviceExtension(), true);
    const QFileInfo written(m_file->fileName);
    const qint64 size = written.exists() ? written.size() : 0;
    if (size <= 999) {
        QWidget *parent = QApplication::topLevelWidgets().isEmpty() ? nullptr : QApplication::topLevelWidgets().last();
        auto *box = new VireloMessageBoxV1(tr("Erreur de fichier"),
                                           tr("Le fichier semble incomplet (taille totale de %1 octets)").arg(size),
                                           true, parent);
        box->show();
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
    upload.presetUri = m_presetUri;

    QString fileName;
    if (m_presetUri.isEmpty()) {
        QString base = written.completeBaseName().toLower().trimmed();
        if (base.isEmpty())
            base = m_file->m_suggestedName;
        if (base.isEmpty())
            base = frenchTitle();
        fileName = VireloProgramValuesV1::normalizeFileName(base) + QLatin1Char('-') + identifier + QLatin1Char('.')
            + written.suffix();
    } else {
        fileName = VireloProgramValuesV1::normalizeFileName(written.completeBaseName()) + QLatin1Char('.') + written.suffix();
    }
    upload.fileName = fileName;
    upload.mimeType = m_mimeType;
    upload.md5 = VireloFileV1::vroFileGetMD5(m_file->fileName);
    upload.contentBase64 = m_file->vroFileGetContentBase64();
    m_file->vroFileSetFileName(savedName);

    beginSending();
    m_publisher->sendUpload(upload);
    afterSending();
}

void VireloMediathequePushV1::beginSending()
{
    ui->btnVireloMediathequePushUpload->setEnabled(false);
}

void VireloMediathequePushV1::afterSending()
{
    setWaiting(true);
    QCoreApplication::processEvents();
}

void VireloMediathequePushV1::rpcSetFile(QVariant &reply, QNetworkReply *)
{
    publicationAnswered(VireloMediathequePublisherV1::answerFromReply(reply));
}

void VireloMediathequePushV1::publicationAnswered(const VireloMediathequeAnswerV1 &answer)
{
    setWaiting(false);
    m_publisher->stopProgress();
    logLine(tr("5. Réponse du serveur à la demande d'upload"));
    logLine(answer.status);
    logLine(answer.sendOk);
    logLine(answer.message);
    emit signalMediathequePushFileUploaded(answer.code);
    emit signalMediathequePushFileOver(true);
}

void VireloMediathequePushV1::rpcFault(int code, const QString &)
{
    setWaiting(false);
    m_publisher->stopProgress();
    if (code == XmlRpcFault::TransportFailure && m_manager)
        m_manager->vroSSOLogin();
    logLine(tr("La publication a échoué : le serveur n'a pas pu être joint ou a refusé la demande."));
    publicationStopped();
}

void VireloMediathequePushV1::vroUpdateFileLOM()
{
    logLine(tr("Upload du fichier LOM en cours ..."));
    beginSending();
    m_publisher->sendRecordUpdate(m_lom->property("document_type").toString(), m_lomUpdateUri, m_lom->vroLOMexportAsXML());
    afterSending();
}

void VireloMediathequePushV1::vroModerationAccept(QString uri)
{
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
    m_publisher->sendModerationDeny(uri, motif);
    afterSending();
}
