/*
 * Small helpers for the metadata forms, which keep no state of their own: the combo boxes,
 * vocabularies and login pointer they work on belong to the caller. Labels and codes are turned
 * into each other by searching the vocabulary, with a null text as the sign of no match.
 */
#include "virelowidgetlomcommonv1.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelossologinv1/virelossologinv1.h"

namespace VireloWidgetLOMCommon {

void vroSelectByText(QComboBox *box, const QString &text, int count)
{
    const QSignalBlocker blocker(box);
    int n = qMin(count, box->count());
    // With A, B, C and A current, looking for B visits C (n = 2) and stops at B (n = 1). Of two
    // equal entries the later one is found first.
    while (box->currentText() != text && n > 0) {
        --n;
        box->setCurrentIndex(n);
    }
}

void vroSelectByText(QComboBox *box, const QString &text)
{
    vroSelectByText(box, text, box->count());
}

QComboBox *vroNewLanguageBox(const QMap<QString, QString> &vocabulary, const QString &objectName,
                             const QString &label)
{
    auto *box = new QComboBox;
    box->setObjectName(objectName);
    box->addItems(vocabulary.values());
    if (label.isNull()) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(0);
    } else {
        vroSelectByText(box, label);
    }
    return box;
}

QString vroLanguageLabel(const QMap<QString, QString> &vocabulary, const QString &code)
{
    if (code.isEmpty())
        return vocabulary.value(QString());
    const auto found = vocabulary.constFind(code);
    return found == vocabulary.constEnd() ? QString() : found.value();
}

QString vroKeyOfLabel(const QMap<QString, QString> &vocabulary, const QString &label)
{
    for (auto it = vocabulary.constBegin(); it != vocabulary.constEnd(); ++it) {
        if (it.value() == label)
            return it.key();
    }
    return QString();
}

int vroSignOnStatus()
{
    const VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    // The -1 differs from 1, so forms treat a missing manager as not signed in.
    return manager ? manager->vroGetSSOStatus() : -1;
}

void vroShowLogin(QPointer<VireloSSOLoginV1> &login, QWidget *form, std::function<void(int)> gate)
{
    // The QPointer turns null when the window is deleted, so a later call makes a new one. The
    // gate is connected at creation alone, and the connection ends with the form.
    if (!login) {
        login = new VireloSSOLoginV1(nullptr);
        QObject::connect(login.data(), &VireloSSOLoginV1::signalSSOAuthDone, form, gate);
    }
    login->show();
    login->raise();
    login->activateWindow();
}

void vroDeleteLogin(QPointer<VireloSSOLoginV1> &login)
{
    delete login.data();
}

} // namespace VireloWidgetLOMCommon
