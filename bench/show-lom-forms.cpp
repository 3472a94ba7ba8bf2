// Shows one metadata editing form, filled from a sample record, for a look under a real X
// server (screenshots):
//   vro-show-lom-forms <lomfr|scolomfr|lom|lomsuite> [record.xml]
// With VIRELO_SHOW_LOGIN and VIRELO_SHOW_PASSWORD the form is filled once signed in.
#include "benchapp.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelowidgetlomfrv1/virelowidgetlomfrv1.h"
#include "virelowidgetlomsuitev1/virelowidgetlomsuitev1.h"
#include "virelowidgetlomv1/virelowidgetlomv1.h"
#include "virelowidgetscolomfrv1/virelowidgetscolomfrv1.h"

#include <memory>

namespace {
// Opens one metadata form out of four on a single record, either read from the file named on the
// command line or made up by the sample filler below. The branch that picks the form also stores a
// closure that knows how to hand the record to that form, so the rest of the program works with a
// plain widget and one call. That call runs at once, or waits for the first sign-on status when a
// login is set in the environment. The form is already on screen by the time it receives the
// record.
void fillSample(VireloSCOLOMFrV1 *r)
{
    r->vroLOMsetGeneralIdentifierEntry(QStringLiteral("https://mediatheque.example/modules/le-petit-chat"));
    r->vroLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Le petit chat et la pelote"));
    r->vroLOMsetGeneralLanguages(QStringList() << QStringLiteral("fre") << QStringLiteral("oci"));
    r->vroLOMaddGeneralDescription(QStringLiteral("fre"), QStringLiteral("Remettre dans l'ordre les étapes d'une histoire."));
    r->vroLOMaddGeneralDescription(QStringLiteral("oci"), QStringLiteral("Tornar botar en òrdre las etapas."));
    r->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("chat"));
    r->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("récit"));
    vCard author;
    author.addLine(vCardLine(QStringLiteral("FN"), QStringLiteral("Élise Lefèvre"), QList<vCardLineParam>()));
    r->vroLOMaddLifeCycleContribution(QStringLiteral("author"), author, QDate(2024, 3, 21));
    r->vroLOMaddTechnicalFormat(QStringLiteral("image/png"));
    r->vroLOMaddTechnicalFormat(QStringLiteral("audio/ogg"));
    r->vroLOMsetTechnicalSize(QStringLiteral("2480"));
    r->vroLOMsetTechnicalDuration(QStringLiteral("PT0H12M30S"));
    // keys().value(1) takes the second key of the vocabulary, so the sample needs no hard-coded
    // term; with fewer than two keys it yields a default-constructed one instead of reading out of
    // range. The place further down is picked the same way, with the sixth key.
    r->vroSCOLOMFraddGeneralResourceType(r->vroSCOLOMFrgetGeneralResourceTypeVocabulary().keys().value(1));
    r->vroLOMaddEducationalLearningResourceType(QStringLiteral("exercise"));
    r->vroLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("5-7"));
    r->vroLOMaddEducationalDescription(QStringLiteral("fre"), QStringLiteral("En autonomie, après la lecture."));
    r->vroSCOLOMFraddEducationalPlace(r->vroSCOLOMFrgetPlaceVocabulary().keys().value(5));
    r->vroLOMsetRightsCost(QStringLiteral("no"));
    r->vroLOMsetRightsDescription(QStringLiteral("fre"), QStringLiteral("Libre pour la classe"));
}
}

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> appObject =
        benchMakeApplication(argc, argv, QStringLiteral("dunmarsh-marbelune"), QStringLiteral("1.1.2"),
                             QStringLiteral("dovrik.example"), QStringLiteral("Dovrik SARL"), QStringLiteral("1.2"));
    QApplication &app = *appObject;
    const QString which = app.arguments().value(1, QStringLiteral("lomfr"));
    // The deleter hands the record to the event loop instead of deleting it on the spot when the
    // last reference goes.
    QSharedPointer<VireloSCOLOMFrV1> lom(new VireloSCOLOMFrV1, &QObject::deleteLater);
    // The program name counts as an argument: "lom record.xml" gives a size of 3 and the record at
    // index 2.
    if (app.arguments().size() > 2)
        lom->vroLOMimportFromFile(app.arguments().at(2));
    else
        fillSample(lom.data());

    QWidget *form = nullptr;
    // The forms name their setters differently, so the call is wrapped here. Each closure copies
    // the shared pointer, which keeps the record alive as long as the closure, but holds the form
    // as a bare pointer: it must not run once the form is gone.
    std::function<void()> fill;
    if (which == QLatin1String("scolomfr")) {
        auto *f = new VireloWidgetSCOLOMFrV1;
        fill = [f, lom]() { f->vroWScoLOMSetLOM(lom); };
        form = f;
    } else if (which == QLatin1String("lom")) {
        auto *f = new VireloWidgetLOMV1;
        fill = [f, lom]() { f->vroWLOMSetLOM(lom); };
        form = f;
    } else if (which == QLatin1String("lomsuite")) {
        auto *f = new VireloWidgetLOMSuiteV1;
        fill = [f, lom]() { f->vroWLOMSuiteSetLOM(lom); };
        form = f;
    } else {
        // Also reached by an unknown form name, not just by "lomfr".
        auto *f = new VireloWidgetLOMFrV1;
        fill = [f, lom]() { f->vroWLOMFrSetLOM(lom); };
        form = f;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->move(20, 20);
    form->show();
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    if (!qEnvironmentVariableIsEmpty("VIRELO_SHOW_LOGIN")) {
        // Shared because the connection keeps its own copy of the lambda, whose captures are
        // const: the flag behind the pointer can still be changed. The first status fills the
        // form, whatever it reports, and later ones do nothing. With the form as context, the
        // connection ends when closing deletes it.
        auto once = std::make_shared<bool>(false);
        QObject::connect(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus, form, [fill, once]() {
            if (!*once)
                fill();
            *once = true;
        });
        // Connected first, credentials next, sign-on last, so that a status sent early is not
        // missed.
        manager->setLoginPassword(qEnvironmentVariable("VIRELO_SHOW_LOGIN"), qEnvironmentVariable("VIRELO_SHOW_PASSWORD"));
        manager->vroSSOLogin();
    } else {
        fill();
    }
    return app.exec();
}
