#ifndef VIRELOWIDGETSCOLOMFRV1_H
#define VIRELOWIDGETSCOLOMFRV1_H

#include <QDate>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include "vcard/vcard.h"

class QEvent;
class VireloSCOLOMFrV1;
class VireloSSOLoginV1;
namespace Ui {
class VireloWidgetSCOLOMFrV1;
}

// The ScoLOMFR form: a record's languages, descriptions by language, contributions and
// locations, each starting with one row and growing with its "+" button.
class VireloWidgetSCOLOMFrV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloWidgetSCOLOMFrV1(QWidget *parent = nullptr);
    ~VireloWidgetSCOLOMFrV1() override;

    // Shows the record's values, one row each, and keeps the record.
    void vroWScoLOMSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom);
    // Writes the languages, descriptions, locations and contributions shown into the held
    // record; contributions and locations are only ever added.
    void vroWScoLOMStoreLOM();

public slots:
    // One more language box (the designer's at the first call) showing label.
    void addCBLang(QString label = QString());
    // One more description row showing the text in the language of code lang.
    void addDescription(QString lang = QString(), QString text = QString());
    // One more contribution row showing the role, date and entities.
    void addContribution(QString role = QString(), QList<vCard> entities = QList<vCard>(),
                         QDate date = QDate::currentDate());
    // One more location field.
    void addLELocation(QString location = QString());
    void on_pushBbtnPlusSCOLOMFR1_3utton_clicked();
    void on_btnPlusSCOLOMFR1_4_clicked();
    void on_btnPlus2_3_clicked();
    void on_btnPlusScoLOMFR4_3_clicked();
    // The first description is editable for any language but the first entry.
    void vroWLOMchangeDescription(int index);
    // Status 1 (signed in) opens the languages and locations to editing, hides the sign-in frame.
    void vroWScoLOMDisplayAuthenticated(int status);
    // Opens the form's login window.
    void on_btnAuthenticate_clicked();
    void on_cbEntityChanged(QString text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void storeDescriptions();

    Ui::VireloWidgetSCOLOMFrV1 *form = nullptr;
    QSharedPointer<VireloSCOLOMFrV1> m_lom;
    int m_languageCount = 0;
    int m_contributionCount = 0;
    int m_descriptionCount = 0;
    int m_locationCount = 0;
    QList<QPair<QString, QWidget *>> m_rows;
    QPointer<VireloSSOLoginV1> m_login;
};

#endif // VIRELOWIDGETSCOLOMFRV1_H
