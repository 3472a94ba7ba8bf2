#ifndef VIRELOUSERNOTICEV1_H
#define VIRELOUSERNOTICEV1_H

#include <QPointer>
#include <QString>

#include <functional>

class QObject;

// Something model code (the package, the network layer, the identity, the exercise machine)
// has to tell the user. Model code shows no window: it hands the notice to the presenter the
// application object registers, which builds the box the user sees.
struct VireloUserNoticeV1 {
    enum Kind {
        // The framework's box with its OK button.
        Message,
        // The framework's box over the last window the user can see (its own buttons).
        OverLastWindow,
        // The framework's box with its winking head: a hint during an exercise.
        Hint,
        // The desktop's plain warning box (its object name is objectName).
        Warning
    };
    Kind kind = Message;
    QString title;
    QString text;
    QString objectName;
    // Called once the box is gone, while context lives.
    QPointer<QObject> context;
    std::function<void()> afterClose;
};

// Shows notices; the application object registers one (vroSetPresenter).
class VireloUserNoticePresenterV1
{
public:
    virtual ~VireloUserNoticePresenterV1() = default;
    virtual void present(const VireloUserNoticeV1 &notice) = 0;
};

namespace VireloUserNotice {
// Registers the presenter (null: nobody shows notices any more).
void vroSetPresenter(VireloUserNoticePresenterV1 *presenter);
// Hands the notice to the registered presenter; false (nothing shown, afterClose not called)
// when none is registered.
bool vroNotify(const VireloUserNoticeV1 &notice);
// A notice of that kind, title and text.
bool vroNotify(VireloUserNoticeV1::Kind kind, const QString &title, const QString &text);
} // namespace VireloUserNotice

#endif // VIRELOUSERNOTICEV1_H
