#ifndef VIRELOWIDGETLOMV1_H
#define VIRELOWIDGETLOMV1_H

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class VireloSCOLOMFrV1;
class VireloSSOLoginV1;
namespace Ui {
class VireloWidgetLOMV1;
}

// The first page of the LOM form: a record's free keywords by language, general resource
// types, formats, size and duration. Keywords and resource types grow with "+" buttons;
// formats and size are shown only.
class VireloWidgetLOMV1 : public QWidget
{
    Q_OBJECT
public:
    // Works on an empty record of its own until the first fill.
    explicit VireloWidgetLOMV1(QWidget *parent = nullptr);
    ~VireloWidgetLOMV1() override;

    // Shows the record's values, one row each, and keeps the record.
    void vroWLOMSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom);
    // Writes keywords, resource types and duration back into the held record.
    void vroWLOMStoreLOM();

public slots:
    // One more keyword row showing keyword in the language of code lang.
    void addFreeKeyword(QString lang = QString(), QString keyword = QString());
    // One more resource type box showing type (the "not filled in" label for a null type).
    void addCBGeneralDocumentTypology(QString type = QString());
    // One more read-only format field.
    void addLEtechnicalFormat(QString format = QString());
    void on_btnPlusLOM1_5_clicked();
    void on_btnPlusLOM1_10_clicked();
    void on_btnPlusLOM4_1_clicked();
    // Status 1 (signed in) hides the sign-in frame; the page stays editable whatever the status.
    void vroWLOMDisplayAuthenticated(int status);
    // Opens the form's login window.
    void on_btnAuthenticate_clicked();

private:
    Ui::VireloWidgetLOMV1 *form = nullptr;
    QSharedPointer<VireloSCOLOMFrV1> m_lom;
    int m_keywordCount = 0;
    int m_typologyCount = 0;
    int m_formatCount = 0;
    QList<QPair<QString, QWidget *>> m_rows;
    QPointer<VireloSSOLoginV1> m_login;
};

#endif // VIRELOWIDGETLOMV1_H
