#ifndef VIRELOWIDGETLOMCOMMONV1_H
#define VIRELOWIDGETLOMCOMMONV1_H

#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;
class VireloSSOLoginV1;

// What the metadata editing forms share: choosing a combo box entry by its text, turning a
// language code into its label, the sign-on status and the login window behind their
// "S'authentifier" button.
namespace VireloWidgetLOMCommon {

// Makes the entry showing text current, signals blocked: the current entry is tried first,
// then the entries from count - 1 down to 0; the first entry ends current when none shows it.
void vroSelectByText(QComboBox *box, const QString &text, int count);
// The same, counting down from the box's number of entries.
void vroSelectByText(QComboBox *box, const QString &text);

// A new language combo box of a row added at run time: the object name, the vocabulary's
// labels in key order, and the entry showing label current (the first entry when label is
// null), signals blocked.
QComboBox *vroNewLanguageBox(const QMap<QString, QString> &vocabulary, const QString &objectName,
                             const QString &label);

// The label of a language code: the empty code's label for a null or empty code, a null
// text for a code the vocabulary lacks.
QString vroLanguageLabel(const QMap<QString, QString> &vocabulary, const QString &code);

// The first key whose label is label; a null text when there is none.
QString vroKeyOfLabel(const QMap<QString, QString> &vocabulary, const QString &label);

// The process's sign-on status (1 signed in); -1 when there is no network access manager.
int vroSignOnStatus();

// Shows the form's one login window: made without parent at the first call, its every
// sign-on status relayed to gate; shown again (not made again) at the next calls. The form
// deletes it with vroDeleteLogin when it goes, so that no click leaves a window behind.
void vroShowLogin(QPointer<VireloSSOLoginV1> &login, QWidget *form, std::function<void(int)> gate);
void vroDeleteLogin(QPointer<VireloSSOLoginV1> &login);

} // namespace VireloWidgetLOMCommon

#endif // VIRELOWIDGETLOMCOMMONV1_H
