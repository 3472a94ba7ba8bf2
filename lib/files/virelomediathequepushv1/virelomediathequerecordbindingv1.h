#ifndef VIRELOMEDIATHEQUERECORDBINDINGV1_H
#define VIRELOMEDIATHEQUERECORDBINDINGV1_H

#include <QObject>
#include <QString>

class QDate;
class QListWidget;
class QListWidgetItem;
class Ui_VireloMediathequePushV1;
class VireloSCOLOMFrV1;
class vCard;

// The publishing wizard's form fields and a module's metadata record (LOM, LOMFR and
// ScoLOMfr): fills the fields, vocabularies and contributions from the record, and writes
// back what the teacher changed, leaving what the form does not show (other languages, an
// untouched description) as the record holds it.
class VireloMediathequeRecordBindingV1 : public QObject
{
    Q_OBJECT
public:
    // The form stays the wizard's.
    VireloMediathequeRecordBindingV1(Ui_VireloMediathequePushV1 *form, QObject *parent = nullptr);

    // The language the title, descriptions and licence are read and written in.
    QString currentLanguage() const { return m_currentLanguage; }
    void setCurrentLanguage(const QString &language) { m_currentLanguage = language; }

    void formFromRecord(VireloSCOLOMFrV1 *record);
    void recordFromForm(VireloSCOLOMFrV1 *record);
    // A vocabulary value chosen in a combo box joins its list once.
    void addVocabularyValue(QListWidget *list, const QString &label);
    // The contributor and role chosen join the list and the record.
    void addContribution(VireloSCOLOMFrV1 *record);
    // A deletable contribution leaves the list and the record.
    void contributionClicked(VireloSCOLOMFrV1 *record, QListWidgetItem *item);

private:
    void fillVocabulary(VireloSCOLOMFrV1 *record, int pair);
    // One row of the contributions list: "<name> (<role label>)", carrying the card, the
    // role as the record holds it and the date; only a deletable row leaves on a click.
    void addContributionRow(const QString &name, const QString &roleLabel, const vCard &card, const QString &role,
                            const QDate &date, bool deletable);

    Ui_VireloMediathequePushV1 *ui = nullptr;
    QString m_currentLanguage;
    // The description as the form showed it, so that an unchanged one is not written back.
    QString m_shownDescription;
    QString m_shownEducationalDescription;
    quint64 m_rowOrder = 0;
};

#endif // VIRELOMEDIATHEQUERECORDBINDINGV1_H
