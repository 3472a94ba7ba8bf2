#ifndef VIRELOWIDGETLOMSUITEV1_H
#define VIRELOWIDGETLOMSUITEV1_H

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QGridLayout;
class VireloSCOLOMFrV1;
class VireloSSOLoginV1;
namespace Ui {
class VireloWidgetLOMSuiteV1;
}

// The second page of the LOM form: a record's educational, rights and classification
// elements. Most fields hold several values, a "+" button adding a row each; the
// classification part stays hidden.
class VireloWidgetLOMSuiteV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloWidgetLOMSuiteV1(QWidget *parent = nullptr);
    ~VireloWidgetLOMSuiteV1() override;

    // Hides or shows the classification part (purpose, taxon paths, description).
    void vroWLOMSuiteHideClassification(bool hidden);
    // Shows the record's values, one row each, and keeps the record for the page's life.
    void vroWLOMSuiteSetLOM(QSharedPointer<VireloSCOLOMFrV1> lom);
    // Writes what the widgets show back into the held record; nothing before the fill.
    void vroWLOMSuiteStoreLOM();

public slots:
    void on_btnAuthenticate_clicked();
    // Status 1 (signed in) hides the sign-in frame; the fields stay editable whatever the status.
    void vroWLOMSuiteDisplayAuthenticated(int status);
    void on_btnPlusLOM9_2_clicked();
    // One more taxon path group (a null source only).
    void addGBtaxon(QString source = QString());
    void on_btnPlusLOM9_4_clicked();
    // The language switches of 5.7, 5.10, 5.13 and 6.3.
    void vroWLOMChangeLang5_7(int index);
    void vroWLOMChangeLang5_10(int index);
    void vroWLOMChangeLang5_13(int index);
    void vroWLOMChangeLang6_3(int index);
    // Vocabulary rows: the designer box at the first call, a new box after; a null value
    // shows the field's "not filled in" label.
    void addCBLearningRessourceType(QString value = QString());
    void addCBEducationalContext(QString value = QString());
    // Language rows: the designer row at the first call, a new row after.
    void addEducationalTypicalAgeRange(QString lang = QString(), QString range = QString());
    void addEducationalDescription(QString lang = QString(), QString text = QString());
    void addCBEducationalActivities(QString value = QString());
    void addEducationalValidation(QString lang = QString(), QString text = QString());
    void addCBEducationalLocation(QString value = QString());
    void addCBEducationalPedagogicModality(QString value = QString());
    void addCBEducationalTool(QString value = QString());
    void on_btnPlusLOM5_2_clicked();
    void on_btnPlusLOM5_6_clicked();
    void on_btnPlusLOM5_12_clicked();
    void on_btnPlusLOM5_14_clicked();
    void on_btnPlusLOM5_15_clicked();
    void on_btnPlusLOM5_16_clicked();
    void on_sbMinLOM5_7_valueChanged(int value);
    void on_sbMaxLOM5_7_valueChanged(int value);
    void on_teLOM5_10_textChanged();
    void on_leLOM5_13_textChanged(QString text);
    void on_btnPlusLOM5_10_clicked();
    void on_btnPlusLOM5_7_clicked();
    void on_btnPlusLOM5_13_clicked();

private:
    using Vocabularies = QList<QMap<QString, QString>>;
    void addVocabularyRow(int &count, QComboBox *designer, const QString &tag, QGridLayout *grid, int column,
                          const Vocabularies &vocabularies, const QString &value);
    QMap<QString, QString> languages() const;
    void fillVocabularyField(const QStringList &stored, const QStringList &prefixes, const Vocabularies &vocabularies,
                             void (VireloWidgetLOMSuiteV1::*add)(QString));
    void storeVocabularyField(QComboBox *designer, const QString &tag, const std::function<void(const QString &)> &add);
    Vocabularies vocabularies5_2() const;
    Vocabularies vocabularies5_6() const;
    Vocabularies vocabularies5_12() const;

    Ui::VireloWidgetLOMSuiteV1 *ui = nullptr;
    QSharedPointer<VireloSCOLOMFrV1> m_lom;
    int m_countTaxon = 1;
    int m_count5_2 = 0;
    int m_count5_6 = 0;
    int m_count5_7 = 0;
    int m_count5_10 = 0;
    int m_count5_12 = 0;
    int m_count5_13 = 0;
    int m_count5_14 = 0;
    int m_count5_15 = 0;
    int m_count5_16 = 0;
    QString m_text5_10;
    QString m_lang5_10;
    QList<QPair<QString, QWidget *>> m_rows;
    QPointer<VireloSSOLoginV1> m_login;
};

#endif // VIRELOWIDGETLOMSUITEV1_H
