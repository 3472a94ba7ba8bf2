#ifndef VIRELOWIDGETLOMFRV1_H
#define VIRELOWIDGETLOMFRV1_H

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class QEvent;
class VireloSCOLOMFrV1;
class VireloSSOLoginV1;
namespace Ui {
class VireloWidgetLOMFrV1;
}

// The LOMFR form: the identifier (catalog and entry) and the title of a module's record, one
// language at a time. Editing waits for the user to be signed in.
class VireloWidgetLOMFrV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloWidgetLOMFrV1(QWidget *parent = nullptr);
    ~VireloWidgetLOMFrV1() override;

    // Shows the record's identifier and languages and keeps the record.
    void vroWLOMFrSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom);
    // Writes the title shown (signed in) and the identifier back into the held record.
    void vroWLOMFrStoreLOM();

public slots:
    // The title language changed: the title shown so far goes to its language (signed in),
    // the title of the new language is shown.
    void vroWLOMchangeTitle(int index);
    // Status 1 (signed in) makes the catalog and the title editable and hides the sign-in frame.
    void vroWLOMFrDisplayAuthenticated(int status);
    // Opens the form's login window.
    void on_btnAuthenticate_clicked();
    void on_cbLOMFR1_2Lang_currentIndexChanged(QString text);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::VireloWidgetLOMFrV1 *form = nullptr;
    QSharedPointer<VireloSCOLOMFrV1> m_lom;
    QString m_titleLanguage;
    QPointer<VireloSSOLoginV1> m_login;
};

#endif // VIRELOWIDGETLOMFRV1_H
